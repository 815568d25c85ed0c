/*
 * Turns fixture rows into a built, coloured board and records what each judge started. BuildRows
 * derives two strings from the same rows, one of layout characters to build with and one of
 * colours to paint over the result, then attaches a probe that the board calls by method name.
 * Each call appends one grid and one score, and StepToJudge steps frames until that list has
 * grown.
 */
#include "tests/puzzle/board/BoardFixture.h"

#include <gtest/gtest.h>


namespace boardtest {

void JudgeProbe::OnJudge() {
  std::string grid;
  for (int32_t y = 0; y < board->blockTotalY; ++y) {
    for (int32_t x = 0; x < board->blockTotalX; ++x) {
      const Block& cell = *board->Cell(x, y);
      // A kind change is tested first, so a cell with both changeType and releaseFlag set shows
      // its kind code, not 'r'.
      if (cell.changeType != 0) {
        grid += BoardHarness::KindCode(cell.changeType);
      } else {
        grid += cell.releaseFlag ? 'r' : '.';
      }
    }
    grid += '\n';
  }
  judged.push_back(grid);
  scores.push_back(board->releaseScore);
}

const engine::MessageTable& JudgeProbe::Messages() const {
  // The key must match the method name BuildRows gives the board's call list.
  static const engine::MessageTable table({{"OnJudge", &JudgeProbe::OnJudge}}, Component::Messages());
  return table;
}

namespace {

// The characters of a fixture row, each as its own UTF-8 text.
std::vector<std::string> Characters(const std::string& row) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    // The lead byte alone gives the length: 0xC3 is below 0xE0, so that character takes 2 bytes.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace

std::string BoardTest::LayoutOf(const Rows& rows) {
  std::string layout;
  for (const std::string& row : rows) {
    for (const std::string& character : Characters(row)) {
      const char c = character.size() == 1 ? character[0] : '\0';
      if (c == '\0') {
        layout += character;
        continue;
      }
      if ((c >= '0' && c <= '9') || c == '.') {
        layout += '0';
      } else if (c == 'H') {
        layout += '3';
      } else if (c == 'D') {
        layout += 'd';
      } else if (c == 'L') {
        layout += '6';
      } else if (c == '_') {
        layout += ' ';
      } else {
        layout += c;
      }
    }
  }
  return layout;
}

std::string BoardTest::ColorsOf(const Rows& rows) {
  std::string colors;
  for (size_t y = 0; y < rows.size(); ++y) {
    const std::vector<std::string> characters = Characters(rows[y]);
    for (size_t x = 0; x < characters.size(); ++x) {
      const char c = characters[x].size() == 1 ? characters[x][0] : '-';
      if (c >= '0' && c <= '9') {
        colors += c;
      } else if (c == '.') {
        // Neighbours differ by 1 along a row and by 2 down a column, modulo 3, so they never share
        // a colour. At x = 4, y = 3 the sum is 10, giving '1'.
        colors += static_cast<char>('0' + (x + 2 * y) % 3);
      } else {
        // The dash holds the cell's place, since Paint finds colours by position and skips
        // whatever is not a digit.
        colors += '-';
      }
    }
  }
  return colors;
}

std::string BoardTest::Grid(const Rows& rows) {
  std::string grid;
  for (const std::string& row : rows) grid += row + "\n";
  return grid;
}

void BoardTest::BuildRows(const Rows& rows, uint32_t seed, StageSettings settings) {
  ASSERT_TRUE(harness.Build(LayoutOf(rows), seed, settings)) << "the fixture did not build";
  // Painting needs the cells that Build has just created, and it replaces the colours they started
  // with.
  harness.Paint(ColorsOf(rows));
  engine::GameObject* object = engine::GameObject::Create("Probe");
  probe = object->AddComponent<JudgeProbe>();
  probe->board = &harness.board();
  harness.board().judgeTimingCallMethodList.emplace_back(object, "OnJudge", "");
}

bool BoardTest::StepToJudge(int maxFrames) {
  // Grids from earlier judges stay in the list, so only growth beyond this count means a new judge
  // ran.
  const size_t before = probe->judged.size();
  for (int i = 0; i < maxFrames; ++i) {
    harness.Step(1);
    if (probe->judged.size() > before) return true;
  }
  return false;
}

}  // namespace boardtest
