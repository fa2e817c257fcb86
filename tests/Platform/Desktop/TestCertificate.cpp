/*
 * Builds a P-256 key and a certificate signed with it, then writes both into memory as PEM text.
 */
#include "TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

template <typename Writer> std::string ToPem(Writer write)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* text = nullptr;
    // The pointer leads into the BIO's own buffer, so the text is copied out by the return before
    // the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

} // namespace

TestCertificate::TestCertificate(const std::string& names)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    X509* certificate = owner.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject being equal is what makes it self-signed.
    X509_set_issuer_name(certificate, subject);
    X509_set_pubkey(certificate, key.get());
    X509_EXTENSION* alternatives = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str());
    X509_add_ext(certificate, alternatives, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(alternatives);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());

    Certificate = ToPem([&](BIO* out) { PEM_write_bio_X509(out, certificate); });
    Key = ToPem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}
