/*
 * Numbers objects from 1 in construction order and gives each its own life token; assignment
 * changes neither.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int32_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<const bool>(true)), instanceId_(nextInstanceId++) {}
Object::Object(const Object&) : Object() {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() = default;

void Object::EndLife() { life_.reset(); }

}  // namespace engine
