#pragma once

#include <string>

/// A fresh self-signed certificate and its key, as PEM texts.
struct TestCertificate
{
    /// `names` are its alternative names, such as "DNS:localhost,IP:127.0.0.1".
    explicit TestCertificate(const std::string& names);

    std::string Certificate;
    std::string Key;
};
