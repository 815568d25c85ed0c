/*
 * Supplies the working parts of the error-image test: the fixed PNG bytes of the error image, a
 * byte comparison, a printer for a texture's PNG bytes, and a sampler that loads a web page as a
 * texture. The sampler takes its address and time limit from ErrorImageSampling and blocks the
 * calling thread while it waits.
 */
#include "toolkit/texture/ErrorImageTest.h"

#include <thread>

#include "engine/World.h"
#include "engine/net/WebRequest.h"

namespace toolkit::texture {
namespace {

// The PNG encoding of the platform's error image (engine::Texture2D::ErrorImage, RGB24), as
// asPNGDeclaration prints it.
constexpr uint8_t kErrorImagePng[] = {
    137, 80,  78,  71,  13,  10,  26,  10,  0,   0,   0,   13,  73, 72,  68,  82,  0,   0,  0,   8,   0,
    0,   0,   8,   8,   2,   0,   0,   0,   75,  109, 41,  220, 0,  0,   0,   65,  73,  68, 65,  84,  120,
    94,  99,  252, 255, 255, 63,  3,   16,  48,  50,  50,  192, 1,  88,  132, 137, 1,   34, 4,   145, 6,
    202, 193, 212, 49,  254, 135, 40,  132, 75,  192, 116, 51,  65, 13,  128, 27,  5,   99, 192, 36,  208,
    140, 98,  96,  0,   75,  192, 237, 71,  178, 15,  167, 171, 96, 150, 51,  160, 3,   0,  43,  185, 26,
    5,   118, 191, 220, 19,  0,   0,   0,   0,   73,  69,  78,  68, 174, 66,  96,  130,
};

}  // namespace

const char* const kNotReadyWarning =
    "TextureBogusExtensions matchesCurrentErrorImage was called before the error image had been cached. To avoid "
    "this, call TextureBogusExtensions.Init() earlier in your code. If the error texture has been successfully "
    "cached, TextureBogusExtensions.ready will be true. We will now block for a moment while caching the error "
    "image.";

// The span points at a constant with static lifetime, so it stays valid for the whole run and
// nobody has to free it.
std::span<const uint8_t> ErrorImagePng() { return kErrorImagePng; }

bool Equivalent(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2) {
  // The sizes must be compared first: std::equal walks the length of bytes1 and would read past a
  // shorter bytes2. Two empty spans are equal.
  if (bytes1.size() != bytes2.size()) return false;
  return std::equal(bytes1.begin(), bytes1.end(), bytes2.begin());
}

// Each byte is followed by a comma, the last one too: 137 and 80 give "new byte[] {137,80,};".
std::string PngDeclaration(const engine::Texture2D& texture) {
  std::string text = "new byte[] {";
  for (uint8_t b : texture.EncodeToPNG()) text += std::to_string(b) + ",";
  return text + "};";
}

bool ObtainErrorImageSample(std::shared_ptr<engine::Texture2D>& sample) {
  Debug::Log("obtaining an example bogus texture by trying to load an HTML page as a texture");
  // Set before the request, so the caller holds a 1x1 texture and not null even when false is
  // returned.
  sample = std::make_shared<engine::Texture2D>(1, 1);
  engine::WebRequest request(ErrorImageSampling::url);
  // The steady clock keeps the limit unaffected by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + ErrorImageSampling::limit;
  while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
    // The request is advanced from this loop; the 1 ms sleep between polls keeps the wait from
    // using a whole core.
    request.Poll();
    if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!request.isDone()) request.Abort();
  if (!request.error().empty()) return false;
  auto texture = std::make_shared<engine::Texture2D>(1, 1);
  texture->LoadImage(request.bytes());
  sample = texture;
  Debug::Log("bogusTexture " + sample->name() + "," + std::to_string(sample->height()) + "," +
             std::to_string(sample->width()) + "," + engine::FilterModeName(sample->filterMode) + "," +
             std::to_string(sample->anisoLevel) + "," + engine::TextureWrapModeName(sample->wrapMode) + "," +
             toolkit::FloatText(sample->mipMapBias, true));
  return true;
}

// Only a plain function or a captureless lambda fits the parameter, so the reset must reach its
// state through statics.
void RegisterReset(void (*reset)()) { engine::World::AddStaticReset(reset); }

}  // namespace toolkit::texture
