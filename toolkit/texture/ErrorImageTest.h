#pragma once
// Recognising the platform's error image: the texture that picture data which does not decode
// turns into. isBogus compares a texture's PNG encoding with a built-in reference (the 122-byte
// encoding of the 8 × 8 RGB error image); matchesCurrentErrorImage compares it with a sample of
// the error image obtained by loading an HTML page as a texture (a blocking web request of at
// most 10 seconds, made once by Init). Both toolkit generations carry this test, each with its
// own `ready` flag and cached sample.

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/media/Texture2D.h"
#include "toolkit/Debug.h"

namespace toolkit::texture {

// The reference: what the error image encodes to.
std::span<const uint8_t> ErrorImagePng();
bool Equivalent(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2);
// "new byte[] {137,80,…,};" for the texture's PNG bytes.
std::string PngDeclaration(const engine::Texture2D& texture);

// Where and how long the sample is fetched. The page must answer with HTML (any text that is no
// picture); tests point it at a scripted transport.
struct ErrorImageSampling {
  static inline std::string url = "https://www.example.com/";
  static inline std::chrono::milliseconds limit{10'000};
};

// Sets `sample` to a new empty texture, then (unless the request fails) to the page's answer
// read as a texture; true when the error image was obtained. Blocks for up to the limit.
bool ObtainErrorImageSample(std::shared_ptr<engine::Texture2D>& sample);
// The warning logged when the sample is compared before Init.
extern const char* const kNotReadyWarning;
// Makes the world's reset forget a generation's state.
void RegisterReset(void (*reset)());

template <class Generation>
class ErrorImageTest {
 public:
  static inline bool ready = false;
  static inline std::shared_ptr<engine::Texture2D> bogusTexture;

  // No texture: true. Otherwise whether its PNG encoding is the error image's.
  static bool isBogus(const engine::Texture2D* tex) {
    if (tex == nullptr) return true;
    return Equivalent(tex->EncodeToPNG(), ErrorImagePng());
  }
  static bool Equivalent(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2) {
    return toolkit::texture::Equivalent(bytes1, bytes2);
  }
  static void Init() {
    RegisterOnce();
    ready = obtainExampleBogusTexture();
  }
  static bool obtainExampleBogusTexture() {
    RegisterOnce();
    return ObtainErrorImageSample(bogusTexture);
  }
  // No texture: false. Fetches the sample first (with a warning) when Init has not run.
  static bool matchesCurrentErrorImage(const engine::Texture2D* tex);
  static std::string asPNGDeclaration(const engine::Texture2D& tex) { return PngDeclaration(tex); }

  static void Reset() {
    ready = false;
    bogusTexture.reset();
  }

 private:
  static void RegisterOnce() {
    static const bool registered = (RegisterReset(&Reset), true);
    (void)registered;
  }
};

template <class Generation>
bool ErrorImageTest<Generation>::matchesCurrentErrorImage(const engine::Texture2D* tex) {
  if (tex == nullptr) return false;
  if (!ready) {
    Debug::LogWarning(kNotReadyWarning);
    Init();
  }
  if (!bogusTexture) return false;
  return Equivalent(tex->EncodeToPNG(), bogusTexture->EncodeToPNG());
}

}  // namespace toolkit::texture
