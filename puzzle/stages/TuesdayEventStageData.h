#pragma once
// The Tuesday world's stage table, current stage and map page.

#include "puzzle/stages/WeekdayEventStageData.h"

class TuesdayEventStageData : public WeekdayEventStageData<WeekdayWorld::Tuesday> {};
