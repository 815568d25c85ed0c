#pragma once
// The map picture scenes loaded on top of "StageSelect000": "StageMap1" (the normal world's 16
// page designs, repeated every 400 stages), "StageMapDifficult1" (21 stages a page) and
// "StageMapOld" (the old map), and the page packs "Stage1" … "Stage16" they build their pages from.

void RegisterStageMapScenes();
