/*
 * Rewrites the label's text only in frames where it holds a line feed, so a clean label is never
 * set again.
 */
#include "shell/LabelEraseNewLine.h"

#include <algorithm>

#include "engine/GameObject.h"

void LabelEraseNewLine::Start() { label = gameObject()->GetComponent<ui::Label>(); }

void LabelEraseNewLine::Update() {
  if (!label || label->text().find('\n') == std::string::npos) return;
  std::string oneLine = label->text();
  std::erase(oneLine, '\n');
  label->SetText(std::move(oneLine));
}
