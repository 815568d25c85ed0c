#pragma once
// The Monday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class MondayEventStageData : public WeekdayEventStageData<WeekdayWorld::Monday> {};
