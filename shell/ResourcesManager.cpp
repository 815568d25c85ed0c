/*
 * Lifts the load stop when the object wakes in its scene.
 */
#include "shell/ResourcesManager.h"

#include "shell/Resources.h"

void ResourcesManager::Awake() { Resources::LoadStop = false; }
