#pragma once
// The Wednesday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class WednesdayEventStageData : public WeekdayEventStageData<WeekdayWorld::Wednesday> {};
