#include "shell/LabelEraseNewLine.h"

#include <algorithm>

#include "engine/GameObject.h"

void LabelEraseNewLine::Start() { label = gameObject()->GetComponent<ui::Label>(); }

void LabelEraseNewLine::Update() {
  if (!label) return;
  std::string oneLine = label->text();
  std::erase(oneLine, '\n');
  if (oneLine != label->text()) label->SetText(std::move(oneLine));
}
