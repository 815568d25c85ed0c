/*
 * Keeps a small certificate authority and a localhost server certificate in a folder and renews
 * them when they no longer fit. Ensure loads the four PEM files, lets usableCa and usableServer
 * judge them, and returns at once when both pass. Otherwise issue makes what is needed: a failed
 * CA brings a new server certificate too, while a failed server certificate is replaced under the
 * existing CA. The new files are written in a fixed order, so a run broken off between two of them
 * is noticed by the key checks at the next start.
 */
#include "server/ServerCertificates.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr long kDay = 24L * 60 * 60;
constexpr long kCaDays = 3650;
constexpr long kServerDays = 825;
// A server certificate is renewed once 30 days or less are left, so one made for 825 days serves
// about 795.
constexpr long kRenewBeforeDays = 30;

// One deleter for each OpenSSL type held here; overloads pick the matching free function.
// unique_ptr skips the call for a null pointer.
struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(X509_STORE* p) const { X509_STORE_free(p); }
  void operator()(X509_STORE_CTX* p) const { X509_STORE_CTX_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;
using Bio = std::unique_ptr<BIO, Free>;

// Takes the oldest queued error, usually the root cause, and empties the queue so the rest can't
// show up in a later message.
std::string sslError() {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown OpenSSL error";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

// Gives null both for a file that can't be opened and for one that can't be parsed; usableCa and
// usableServer take null as unusable.
Key readKey(const fs::path& path) {
  Bio bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) return nullptr;
  return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

// Reads the first certificate in the file. For server.pem that is the server's own, as Ensure
// writes it ahead of the CA's.
Cert readCert(const fs::path& path) {
  Bio bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) return nullptr;
  return Cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// Writes through a new file and a rename, so a crash never leaves half a file; keys are private.
bool writeFile(const fs::path& path, const std::string& pem, bool secret) {
  fs::path partial = path;
  // The new file lies beside its target, so the rename stays within one folder and the old file
  // keeps its content until then.
  partial += ".new";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(pem.data(), 1, pem.size(), file) == pem.size();
  // The call stands left of && so it runs even after a failed write; the same order below makes
  // sure the file gets closed. Buffered data may reach the disk as late as here, so these results
  // count as well.
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  std::error_code ec;
  if (ok && secret) fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, ec);
  if (ok && !ec) fs::rename(partial, path, ec);
  if (!ok || ec) {
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

// The memory BIO owns the bytes that data points to, so they are copied into the string before bio
// is freed.
std::string pemOf(X509* cert) {
  Bio bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(bio.get(), cert);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

// Written without a cipher, so readKey can load the key again with no passphrase.
std::string pemOf(EVP_PKEY* key) {
  Bio bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context tells OpenSSL whose keys to use: "hash" is taken from the subject's public key,
  // "keyid" from the issuer's key identifier. Both certificates must be filled in far enough
  // before this call.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (extension == nullptr) return false;
  bool ok = X509_add_ext(cert, extension, -1) == 1;
  // X509_add_ext stores a copy, so the extension made here is freed whether or not it was added.
  X509_EXTENSION_free(extension);
  return ok;
}

// A certificate for `publicKey` named `commonName`, signed by `issuerKey` (self-signed when no
// issuer certificate is given).
Cert issue(EVP_PKEY* publicKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long days, bool ca) {
  Cert cert(X509_new());
  std::unique_ptr<BIGNUM, Free> serial(BN_new());
  // Version numbers count from 0, so 2 means X.509 v3, the version that allows extensions. The
  // random 127-bit serial stays positive and lets certificates from the same CA be told apart.
  if (!cert || !serial || X509_set_version(cert.get(), 2) != 1 ||
      BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
      BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) == nullptr) {
    return nullptr;
  }
  // Valid from an hour ago, so a client whose clock runs a little behind still accepts a fresh
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60 * 60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * kDay);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Hamster local server"),
                             -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // A self-signed certificate is its own issuer. Its subject name must therefore be complete
  // before it is copied as the issuer name on the next line.
  X509* signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  // Has to come before the extensions, as the subject key identifier is a hash of this key.
  X509_set_pubkey(cert.get(), publicKey);
  bool ok = true;
  if (ca) {
    // pathlen:0 lets this CA sign end certificates but no further CAs beneath it.
    ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
         addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
         addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  } else {
    ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
         addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
         addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
         addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         addExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
         addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  }
  // Signing comes last because the signature covers all the fields above; a later change would
  // make it invalid.
  if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0) return nullptr;
  return cert;
}

bool lastsAtLeast(X509* cert, long days) {
  std::time_t until = std::time(nullptr) + days * kDay;
  // X509_cmp_time gives 1 for a later time, -1 for an earlier or equal one and 0 for an error, so
  // > 0 also refuses an expiry date that can't be read.
  return X509_cmp_time(X509_get0_notAfter(cert), &until) > 0;
}

// The CA must outlast a server certificate issued today plus the renewal margin: 825 + 30 = 855
// days. A CA made for 3650 days is thus replaced after about 2795, before it could expire ahead of
// a certificate it signed. The null tests stand first because the later calls read both objects.
bool usableCa(X509* ca, EVP_PKEY* key) {
  return ca != nullptr && key != nullptr && X509_check_private_key(ca, key) == 1 && X509_check_ca(ca) >= 1 &&
         lastsAtLeast(ca, kServerDays + kRenewBeforeDays);
}

bool usableServer(X509* cert, EVP_PKEY* key, X509* ca) {
  if (cert == nullptr || key == nullptr || X509_check_private_key(cert, key) != 1) return false;
  if (X509_check_ip_asc(cert, "127.0.0.1", 0) != 1 || X509_check_host(cert, "localhost", 0, 0, nullptr) != 1)
    return false;
  if (!lastsAtLeast(cert, kRenewBeforeDays)) return false;
  // The store holds this CA alone, so a certificate signed by an earlier CA fails here and gets
  // replaced. Adding it takes a reference of the store's own, so the caller's ca stays valid.
  std::unique_ptr<X509_STORE, Free> store(X509_STORE_new());
  std::unique_ptr<X509_STORE_CTX, Free> ctx(X509_STORE_CTX_new());
  if (!store || !ctx || X509_STORE_add_cert(store.get(), ca) != 1 ||
      X509_STORE_CTX_init(ctx.get(), store.get(), cert, nullptr) != 1) {
    return false;
  }
  bool verified = X509_verify_cert(ctx.get()) == 1;
  // A failed check may leave errors queued; cleared here, they can't be reported by sslError for a
  // later, unrelated failure.
  ERR_clear_error();
  return verified;
}

}  // namespace

std::optional<CertificateFiles> ServerCertificates::Ensure(const fs::path& folder) {
  CertificateFiles files{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
  const fs::path caKeyFile = folder / "ca-key.pem";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::Log::Error("server: cannot create the folder " + folder.string() + ": " + ec.message());
    return std::nullopt;
  }

  Cert ca = readCert(files.caFile);
  Key caKey = readKey(caKeyFile);
  Cert cert = readCert(files.certificate);
  Key key = readKey(files.privateKey);
  // On a first run the four reads fail and queue errors; a missing file is expected, so they are
  // dropped.
  ERR_clear_error();
  bool newCa = !usableCa(ca.get(), caKey.get());
  if (!newCa && usableServer(cert.get(), key.get(), ca.get())) return files;

  if (newCa) {
    caKey.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    // Passing no issuer makes the CA self-signed with its own key. A failed key leaves ca null,
    // which stops the server certificate below and ends in the one error message.
    ca = caKey ? issue(caKey.get(), "Hamster local CA", nullptr, caKey.get(), kCaDays, true) : nullptr;
  }
  // The server key is new at each issue, also when the CA is kept, so key and certificate are
  // always replaced as a pair.
  key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  cert = key && ca ? issue(key.get(), "localhost", ca.get(), caKey.get(), kServerDays, false) : nullptr;
  if (!ca || !cert) {
    engine::Log::Error("server: cannot make the TLS certificates: " + sslError());
    return std::nullopt;
  }
  // Each key goes out before its certificate, and && stops at the first failure. If the run ends
  // between the two, the new key no longer matches the old certificate, X509_check_private_key
  // refuses the pair at the next start and a new one is made. A CA that is kept has its files left
  // alone, so clients that trust it need no change. The certificate file holds the server's
  // certificate followed by the CA's, the order in which a TLS chain is sent.
  bool written =
      (!newCa || (writeFile(caKeyFile, pemOf(caKey.get()), true) && writeFile(files.caFile, pemOf(ca.get()), false))) &&
      writeFile(files.privateKey, pemOf(key.get()), true) &&
      writeFile(files.certificate, pemOf(cert.get()) + pemOf(ca.get()), false);
  if (!written) {
    engine::Log::Error("server: cannot write the TLS certificates to " + folder.string());
    return std::nullopt;
  }
  engine::Log::Info(newCa ? "server: made a new certificate authority and server certificate in " + folder.string()
                          : "server: issued a new server certificate in " + folder.string());
  return files;
}

}  // namespace server
