/*
 * Checks AES-256-CBC, PBKDF2, Base64 and the random filler against published vectors and against
 * input they must refuse. Results carry an ok flag, the bytes and an error text, so failures are
 * checked as values and not as exceptions. The hex helper turns the vectors into bytes, and the
 * key, IV and texts built with it serve the cipher tests together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

using engine::crypto::Aes256Cbc;
using engine::crypto::AsBytes;
using engine::crypto::Base64;
using engine::crypto::Bytes;
using engine::crypto::Pbkdf2;

namespace {

Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  // Takes two digits at a time, so "0c60" gives 0c and 60. A single digit left at the end is
  // dropped.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

}  // namespace

TEST(Aes256Cbc, MatchesTheNistVectors) {
  // Without padding the input must be whole blocks; this one has 64 bytes, so the output is the
  // same length and can be compared directly.
  const auto encrypted = Aes256Cbc::Encrypt(kKey, kIv, kPlain, Aes256Cbc::Padding::None);
  ASSERT_TRUE(encrypted.ok) << encrypted.error;
  EXPECT_EQ(encrypted.bytes, kCipher);
  const auto decrypted = Aes256Cbc::Decrypt(kKey, kIv, kCipher, Aes256Cbc::Padding::None);
  ASSERT_TRUE(decrypted.ok) << decrypted.error;
  EXPECT_EQ(decrypted.bytes, kPlain);

  // With PKCS#7 the same blocks come first, then one whole block of padding.
  const auto padded = Aes256Cbc::Encrypt(kKey, kIv, kPlain);
  // 64 bytes already fill four blocks, yet padding adds a fifth, giving 80. Decryption can then
  // count on padding being there to remove.
  ASSERT_EQ(padded.bytes.size(), kPlain.size() + 16);
  EXPECT_TRUE(std::equal(kCipher.begin(), kCipher.end(), padded.bytes.begin()));
  EXPECT_EQ(Aes256Cbc::Decrypt(kKey, kIv, padded.bytes).bytes, kPlain);
}

TEST(Aes256Cbc, PaddedRoundTripsOfEveryLengthAroundABlock) {
  for (std::size_t length = 0; length <= 33; ++length) {
    // Filling with the length makes the data look like padding itself: length 2 gives 02 02, and
    // length 16 gives a block of sixteen 10 bytes. Decryption must remove only what encryption
    // added.
    const Bytes plain(length, static_cast<std::uint8_t>(length));
    const auto encrypted = Aes256Cbc::Encrypt(kKey, kIv, plain);
    ASSERT_TRUE(encrypted.ok);
    // Lengths 0 and 15 give 16 bytes, 16 gives 32 and 33 gives 48.
    EXPECT_EQ(encrypted.bytes.size(), (length / 16 + 1) * 16);
    EXPECT_EQ(Aes256Cbc::Decrypt(kKey, kIv, encrypted.bytes).bytes, plain) << length;
  }
}

TEST(Aes256Cbc, BadKeysAndDamagedCiphertextFailCleanly) {
  Bytes plain;
  for (std::uint8_t i = 0; i < 40; ++i) plain.push_back(i);  // no block ends in something that looks like padding
  const Bytes cipher = Aes256Cbc::Encrypt(kKey, kIv, plain).bytes;
  Bytes wrongKey = kKey;
  wrongKey[0] ^= 1;
  // 47 bytes are not a whole number of blocks.
  const Bytes cut(cipher.begin(), cipher.end() - 1);
  // Leaves two whole blocks, whose plaintext ends in byte 31. That is more than a block's length,
  // so it cannot be a padding count.
  const Bytes lastBlockGone(cipher.begin(), cipher.end() - 16);
  Bytes flipped = cipher;
  // Changing one ciphertext byte scrambles the whole last block, including its padding.
  flipped.back() ^= 0x55;

  // A wrong key passes the padding check about once in 256 keys; this one does not.
  EXPECT_FALSE(Aes256Cbc::Decrypt(wrongKey, kIv, cipher).ok);
  EXPECT_FALSE(Aes256Cbc::Decrypt(kKey, kIv, cut).ok);
  EXPECT_FALSE(Aes256Cbc::Decrypt(kKey, kIv, lastBlockGone).ok);
  EXPECT_FALSE(Aes256Cbc::Decrypt(kKey, kIv, flipped).ok);
  EXPECT_FALSE(Aes256Cbc::Decrypt(kKey, kIv, Bytes{}).ok);
  // The key must have 32 bytes and the IV 16; here 16 and 8 are refused. Fifteen bytes without
  // padding are refused as well.
  EXPECT_FALSE(Aes256Cbc::Encrypt(Bytes(16, 1), kIv, plain).ok);
  EXPECT_FALSE(Aes256Cbc::Encrypt(kKey, Bytes(8, 1), plain).ok);
  EXPECT_FALSE(Aes256Cbc::Encrypt(kKey, kIv, Bytes(15, 1), Aes256Cbc::Padding::None).ok);
  const auto failed = Aes256Cbc::Decrypt(wrongKey, kIv, cipher);
  // A failed call hands out no partly decrypted bytes.
  EXPECT_TRUE(failed.bytes.empty());
  EXPECT_EQ(failed.error, "decryption failed: wrong key or damaged data");
}

TEST(Pbkdf2, MatchesTheRfc6070Vectors) {
  struct Case {
    // A std::string and not a char pointer, because one case has a zero byte inside, and a pointer
    // would end the text there.
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* key;
  };
  // The 25-byte case needs more than one 20-byte SHA-1 output, so it also checks how a second
  // block is made and cut.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    const auto key = Pbkdf2::HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length);
    ASSERT_TRUE(key.ok) << key.error;
    EXPECT_EQ(key.bytes, FromHex(c.key)) << c.password << " " << c.iterations;
  }
}

TEST(Pbkdf2, OneStreamGivesKeyThenIvAndBadArgumentsFail) {
  // A 48-byte derivation is a 32-byte key followed by a 16-byte IV from the same stream.
  const auto both = Pbkdf2::HmacSha1(AsBytes("password"), AsBytes("塩ソルト1"), 1000, 48);
  const auto key = Pbkdf2::HmacSha1(AsBytes("password"), AsBytes("塩ソルト1"), 1000, 32);
  ASSERT_TRUE(both.ok && key.ok);
  // The requested length only decides where the stream is cut, so the 32-byte result is the start
  // of the 48-byte one.
  EXPECT_TRUE(std::equal(key.bytes.begin(), key.bytes.end(), both.bytes.begin()));
  // An empty password and salt are accepted; zero iterations, zero length and a length over the
  // maximum are not.
  EXPECT_TRUE(Pbkdf2::HmacSha1({}, {}, 1, 16).ok);
  EXPECT_FALSE(Pbkdf2::HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16).ok);
  EXPECT_FALSE(Pbkdf2::HmacSha1(AsBytes("p"), AsBytes("s"), 1, 0).ok);
  EXPECT_FALSE(Pbkdf2::HmacSha1(AsBytes("p"), AsBytes("s"), 1, Pbkdf2::kMaxLength + 1).ok);
}

TEST(Base64, MatchesTheRfc4648Vectors) {
  // Between them the lengths 0 to 6 cover the three endings: no padding, one sign and two.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
    const auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.ok) << encoded;
    EXPECT_EQ(engine::crypto::ToText(decoded.bytes), plain);
  }
  // All 256 byte values make 344 characters, long enough to show that no line breaks are put in,
  // and they bring out both '+' and '/'.
  const Bytes all = [] {
    Bytes b;
    for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
  }();
  const std::string text = Base64::Encode(all);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Base64::Decode(text).bytes, all);
}

TEST(Base64, RejectsEverythingEncodeWouldNotWrite) {
  // These cover missing or misplaced padding, whitespace, and signs outside the alphabet. "Zh=="
  // and "Zm9=" have the right shape, but their last letter sets bits that belong to no byte: 'h'
  // is 100001, and one byte needs just its first two bits.
  const char* bad[] = {"Zg",    "Zg=",  "Zm9",      "Z===", "====", "Zg==Zg==", "Zm9v\n",
                       " Zm9v", "Zm-_", "Zm9v!A==", "Zh==", "Zm9=", "Zm=v"};
  for (const char* text : bad) {
    const auto result = Base64::Decode(text);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(SecureRandom, FillsTheWholeBuffer) {
  Bytes a(64, 0);
  Bytes b(64, 0);
  ASSERT_TRUE(engine::crypto::SecureRandom::Fill(a));
  ASSERT_TRUE(engine::crypto::SecureRandom::Fill(b));
  // Two random fills of 64 bytes are equal with a chance of 1 in 2^512, so equal buffers mean that
  // they were not filled.
  EXPECT_NE(a, b);
  EXPECT_NE(a, Bytes(64, 0));
}
