// The map's tests run the save record on real database files like the player-data tests do.
#include "tests/playerdata/PlayerDataFixture.cpp"  // NOLINT: the same fixture, built into this program
