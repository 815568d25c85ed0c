// The map's scene tests start from the shops' start scene: databases on files, the request
// manager, the app manager and the local game server.
#include "tests/shops/ShopsFixture.cpp"  // NOLINT: the same fixture, built into this program
