#pragma once
// The local server's TLS identity: a self-signed CA and a server certificate it issued, valid for
// "127.0.0.1" and "localhost". Made at first start in the server's folder and reused afterwards;
// a server certificate that is missing, damaged, not from the CA or near its end is issued anew
// from the same CA, so a client that trusts the CA file keeps trusting the server.

#include <filesystem>
#include <optional>

namespace server {

struct CertificateFiles {
  std::filesystem::path caFile;       // "ca.pem": what a client trusts
  std::filesystem::path certificate;  // "server.pem": the server certificate, then the CA
  std::filesystem::path privateKey;   // "server-key.pem"
};

class ServerCertificates {
 public:
  // Makes or reuses the files in `folder` (created when missing); nothing on failure (logged).
  static std::optional<CertificateFiles> Ensure(const std::filesystem::path& folder);
};

}  // namespace server
