#include "engine/Log.h"

int main() {
  engine::Log::Info("hamster: starting");
  return 0;
}
