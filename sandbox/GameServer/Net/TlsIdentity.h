#pragma once

#include <memory>
#include <string>

using SSL_CTX = struct ssl_ctx_st;

namespace Sandbox {

/// A key and a self-signed certificate for "localhost" and 127.0.0.1, made when the server starts, and the TLS
/// context that serves them. The certificate text is what a client must trust.
class TlsIdentity
{
public:
    TlsIdentity();
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    const std::string& CertificatePem() const { return _certificatePem; }
    SSL_CTX* Context() const { return _context; }

private:
    SSL_CTX* _context = nullptr;
    std::string _certificatePem;
};

} // namespace Sandbox
