#pragma once
// The twelve networks of the older ad slots. Each names its Java classes per ad type and sends
// "load" only for those types, with its ids from the manager's network settings; the networks
// that take settings send nothing while no manager exists. The house ad (Quillmarsh) needs no
// settings; AppliPromotion and AdGeneration never reach the plug-in.

#include <string>

#include "services/ads/old/AdAndroidJavaObject.h"

namespace Quill::Android::Ad::adobjects {

class Mediation : public AdAndroidJavaObject {
 public:
  Mediation(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::Mediation; }
  void LoadBanner(engine::GameObject* manager, const Square& square) override;
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
};

class AdMob : public AdAndroidJavaObject {
 public:
  AdMob(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::AdMob; }
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
  void LoadDialog(engine::GameObject* manager) override;
};

class Nend : public AdAndroidJavaObject {
 public:
  Nend(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::Nend; }
  void LoadBanner(engine::GameObject* manager, const Square& square) override;
  void LoadIcon(engine::GameObject* manager, const Square& square) override;
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
  void LoadDialog(engine::GameObject* manager) override;
};

class Aster : public AdAndroidJavaObject {
 public:
  Aster(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::Aster; }
  void LoadIcon(engine::GameObject* manager, const Square& square) override;
};

class GameFeat : public AdAndroidJavaObject {
 public:
  GameFeat(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::GameFeat; }
  void LoadIcon(engine::GameObject* manager, const Square& square) override;
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
};

class DirectTap : public AdAndroidJavaObject {
 public:
  DirectTap(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::DirectTap; }
  void LoadIcon(engine::GameObject* manager, const Square& square) override;
};

// The house ad: an interstitial showing the judged row's page, and the built-in dialog.
class Quillmarsh : public AdAndroidJavaObject {
 public:
  Quillmarsh(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::Quillmarsh; }
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;

  std::string Url;
};

class AppliPromotion : public AdAndroidJavaObject {
 public:
  using AdAndroidJavaObject::AdAndroidJavaObject;
  Company SelectedCompany() const override { return Company::AppliPromotion; }
  void ShowInterstitial() override {}
  void Close() override {}  // no Java class to tell
};

class InMobi : public AdAndroidJavaObject {
 public:
  InMobi(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::InMobi; }
  void LoadBanner(engine::GameObject* manager, const Square& square) override;
};

class iMobile : public AdAndroidJavaObject {  // NOLINT: the network's own spelling
 public:
  iMobile(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::iMobile; }
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
};

class Zucks : public AdAndroidJavaObject {
 public:
  Zucks(AdType adType, FinallyAction finally);
  Company SelectedCompany() const override { return Company::Zucks; }
  void LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) override;
};

class AdGeneration : public AdAndroidJavaObject {
 public:
  using AdAndroidJavaObject::AdAndroidJavaObject;
  Company SelectedCompany() const override { return Company::AdGeneration; }
  void LoadInterstitial(engine::GameObject*, bool, bool, float, float) override {}
  void ShowInterstitial() override {}
  void Close() override {}  // no Java class to tell
};

}  // namespace Quill::Android::Ad::adobjects
