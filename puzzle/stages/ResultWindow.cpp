/*
 * Brings in the stage result in two steps: the logo fades in, then the window opens with the
 * score. InitOpenAnimation hides everything, Open starts the fade, and UpdateOpenAnimation has to
 * be called each frame to carry it on. The resultLogoFade flag links the steps.
 */
#include "puzzle/stages/ResultWindow.h"

#include <string>

#include "engine/Time.h"
#include "puzzle/stages/Score.h"

void ResultWindow::InitOpenAnimation() {
  if (gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
    if (Filter) Filter->SetActive(false);
  }
  if (resultLogo) resultLogo->SetAlpha(0);
  resultLogoFade = false;
  if (::Window* w = window.get()) w->Init();
}

void ResultWindow::Open() {
  // A repeated call during the fade is ignored.
  if (resultLogoFade) return;
  resultLogoFade = true;
  gameObject()->SetActive(true);
  if (Filter) Filter->SetActive(true);
  // The fade advances by deltaTime, so a slowed or halted time scale would hold it up.
  engine::Time::SetTimeScale(1.0f);
}

void ResultWindow::UpdateOpenAnimation() {
  if (!resultLogoFade) return;
  float alpha = 1.0f;
  if (ui::Sprite* logo = resultLogo.get()) {
    // Alpha rises by one per second: at 0.02 seconds a frame, about 50 frames from zero.
    alpha = logo->alpha() + engine::Time::deltaTime();
    logo->SetAlpha(alpha < 1.0f ? alpha : 1.0f);
  }
  // Without a logo, alpha keeps its initial 1 and the window opens on the first call. The flag is
  // cleared first, so the finish runs once per Open.
  if (alpha >= 1.0f) {
    resultLogoFade = false;
    ResultFadeFinish();
  }
}

void ResultWindow::ResultFadeFinish() {
  if (ui::Label* label = scoreLabel.get()) {
    if (Score* s = score.get()) label->SetText(std::to_string(s->currentValue));
  }
  if (::Window* w = window.get()) w->Open();
}

const engine::MessageTable& ResultWindow::Messages() const {
  static const engine::MessageTable table({{"InitOpenAnimation", &ResultWindow::InitOpenAnimation},
                                           {"Open", &ResultWindow::Open},
                                           {"ResultFadeFinish", &ResultWindow::ResultFadeFinish}},
                                          engine::Component::Messages());
  return table;
}
