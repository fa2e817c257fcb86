/*
 * Makes a P-256 key and a certificate signed with that same key in memory, keeps the certificate
 * as PEM text, and loads both into a server context for TLS 1.2 or later. A failed Require throws,
 * so the constructor then yields no object. LoopbackListener keeps a plain pointer to the identity
 * and uses its context for each accepted client, so the identity must outlive the listener.
 */
#include "TlsIdentity.h"

#include "Runtime/TimeSpan.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace Sandbox {
namespace {

/// The certificate is for one run of the sandbox only.
constexpr Runtime::TimeSpan CertificateLifetime = Runtime::TimeSpan::FromDays(30);

void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("Cannot make the TLS identity: ") + what);
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Subject and issuer are the same certificate because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

} // namespace

TlsIdentity::TlsIdentity()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key != nullptr, "key");
    X509* certificate = X509_new();
    Require(certificate != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starts a minute in the past, so a client whose clock is slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), static_cast<long>(CertificateLifetime.WholeSeconds()));
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Its own authority, so that a client can trust exactly this certificate and still check the host name.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Signing comes after all other changes, since the signature covers them.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "signature");

    BIO* pem = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(pem, certificate);
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(pem, &bytes);
    // The bytes belong to the BIO and must be copied before it is freed.
    _certificatePem.assign(bytes, static_cast<std::size_t>(length));
    BIO_free(pem);

    _context = SSL_CTX_new(TLS_server_method());
    Require(_context != nullptr, "context");
    SSL_CTX_set_min_proto_version(_context, TLS1_2_VERSION);
    Require(SSL_CTX_use_certificate(_context, certificate) == 1, "use certificate");
    Require(SSL_CTX_use_PrivateKey(_context, key) == 1, "use key");
    // The context holds its own references to both.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TlsIdentity::~TlsIdentity()
{
    SSL_CTX_free(_context);
}

} // namespace Sandbox
