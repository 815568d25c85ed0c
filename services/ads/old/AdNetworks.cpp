/*
 * Turns a slot's load call into one SendLoad per network. Each constructor here gives the base
 * class a Java class name per ad type, and the Load overrides gather the network's ids into a list
 * that follows the common arguments. Settings() is asked anew on each load that needs ids, so ids
 * changed on the manager count from the next load; a null answer ends the call quietly. The list
 * carries no field names, so the order of its values is all that tells them apart, and numbers
 * join it as decimal text.
 */
#include "services/ads/old/AdNetworks.h"

#include "services/ads/old/AdInfomation.h"

namespace Quill::Android::Ad::adobjects {

namespace {

// Gives plain digits without grouping, so 301452 becomes "301452"; the id lists hold strings,
// hence numeric ids pass through here.
std::string Decimal(int32_t value) { return std::to_string(value); }

}  // namespace

// The names are plain strings that the compiler cannot check, so their spelling has to stay equal
// to the Java side's, "Bunner" included. `finally` is moved into the base and must not be used in
// a constructor body.
Mediation::Mediation(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Banner("MediationBunnerManager");
  Interstitial("MediationInterstitialManager");
}

void Mediation::LoadBanner(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, square, {s->mediation.banner.adUnitId});
}

void Mediation::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  if (const AdInfomation* s = Settings()) {
    SendLoad(manager, show, progress, limit, timeOut, {s->mediation.interstitial.adUnitId});
  }
}

AdMob::AdMob(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Interstitial("AdMobInterstitial");
  Dialog("AdMobDialog");
}

void AdMob::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  if (const AdInfomation* s = Settings())
    SendLoad(manager, show, progress, limit, timeOut, {s->adMob.interstitial.adUnitId});
}

void AdMob::LoadDialog(engine::GameObject* manager) {
  if (const AdInfomation* s = Settings()) {
    // The size follows the ad unit id as its integer value in text, so renumbering the sizes
    // changes what is sent.
    SendLoad(manager, {s->adMob.dialog.adUnitId, Decimal(static_cast<int32_t>(s->adMob.dialog.size))});
  }
}

// The one network here with a class for all four ad types, and with a load override for each of
// them.
Nend::Nend(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Banner("NendBanner");
  Interstitial("NendInterstitial");
  Icon("NendIcon");
  Dialog("NendDialog");
}

void Nend::LoadBanner(engine::GameObject* manager, const Square& square) {
  // The spot id goes first and the key second, the reverse of the brace order in which
  // PlaceOldAdManager fills these records. With its ids the banner's list starts with "301452".
  // The other three Nend loads keep the same order.
  if (const AdInfomation* s = Settings())
    SendLoad(manager, square, {Decimal(s->nend.banner.spotID), s->nend.banner.apiKey});
}

void Nend::LoadIcon(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings())
    SendLoad(manager, square, {Decimal(s->nend.icon.spotID), s->nend.icon.apiKey});
}

void Nend::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  if (const AdInfomation* s = Settings()) {
    SendLoad(manager, show, progress, limit, timeOut,
             {Decimal(s->nend.interstitial.spotID), s->nend.interstitial.apiKey});
  }
}

void Nend::LoadDialog(engine::GameObject* manager) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, {Decimal(s->nend.dialog.spotID), s->nend.dialog.apiKey});
}

Aster::Aster(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Icon("AsterIcon");
}

void Aster::LoadIcon(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, square, {s->aster.icon.mediaCode});
}

GameFeat::GameFeat(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Interstitial("GameFeatInterstitial");
  Icon("GameFeatIcon");
}

void GameFeat::LoadIcon(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, square, {Decimal(s->gameFeat.icon.span)});
}

// The interstitial takes no settings, so it loads without a manager too.
void GameFeat::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  SendLoad(manager, show, progress, limit, timeOut, {});
}

DirectTap::DirectTap(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Icon("DirectTapIcon");
}

void DirectTap::LoadIcon(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, square, {s->directTap.icon.appCode});
}

Quillmarsh::Quillmarsh(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Interstitial("QuillmarshInterstitial");
  // Only the class name is set for the dialog: LoadDialog is not overridden here, so a dialog load
  // takes the base class's path.
  Dialog("AdDialogNormal");
}

void Quillmarsh::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  // Url is read at this moment, so it has to be set before the load; while unset it goes out as an
  // empty string. Settings() is not asked, so a missing manager does not stop this load.
  SendLoad(manager, show, progress, limit, timeOut, {Url});
}

InMobi::InMobi(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Banner("InMobiBanner");
}

void InMobi::LoadBanner(engine::GameObject* manager, const Square& square) {
  if (const AdInfomation* s = Settings()) SendLoad(manager, square, {s->inMobi.banner.appId});
}

iMobile::iMobile(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Interstitial("iMobileInterstitial");
}

void iMobile::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  if (const AdInfomation* s = Settings()) {
    // A reference into the manager's settings, used only within this call. All three ids are
    // strings, so swapping two of them would still compile.
    const auto& i = s->imobile.interstitial;
    SendLoad(manager, show, progress, limit, timeOut, {i.publisherID, i.mediaId, i.spotId});
  }
}

Zucks::Zucks(AdType adType, FinallyAction finally) : AdAndroidJavaObject(adType, std::move(finally)) {
  Interstitial("ZucksInterstitial");
}

void Zucks::LoadInterstitial(engine::GameObject* manager, bool show, bool progress, float limit, float timeOut) {
  if (const AdInfomation* s = Settings())
    SendLoad(manager, show, progress, limit, timeOut, {s->zucks.interstitial.mediaId});
}

}  // namespace Quill::Android::Ad::adobjects
