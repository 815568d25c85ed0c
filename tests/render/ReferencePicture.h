#pragma once
// Pictures of the screen compared with small checked-in references (tests/render/pictures/, a
// quarter of the screen on each side). Two pictures match when at most 0.5 % of their pixels
// differ by more than 24 in a channel and the mean channel difference is at most 1.5: a glyph's
// edges rasterised a little otherwise pass; a moved, missing or recoloured widget, or the title's
// texts gone, does not.
//
// A deliberate change of what the screen shows is accepted by running the picture tests with
// HAMSTER_ACCEPT_PICTURES=1, which rewrites the references (then look at them and commit them):
//   HAMSTER_ACCEPT_PICTURES=1 ctest --preset dev -R ScreenPicture
// A picture that does not match is written beside the build's test output as
// <name>.actual.png (the path is in the failure message).

#include <gtest/gtest.h>

#include <string>

#include "engine/media/ImageCodec.h"

namespace rendertest {

// The screen's picture (full size) against the reference of that name.
::testing::AssertionResult MatchesReference(const engine::Image& screen, const std::string& name);

}  // namespace rendertest
