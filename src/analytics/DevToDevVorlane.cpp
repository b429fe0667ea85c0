#include "analytics/DevToDevVorlane.h"

ENGINE_REGISTER(DevToDevVorlane);

void DevToDevVorlane::Describe(engine::TypeDescription&) {}

void DevToDevVorlane::OnCreate() { ClaimInstance(true); }

void DevToDevVorlane::OnRemove() { ReleaseInstance(); }

void DevToDevVorlane::LevelUp(float) {}
void DevToDevVorlane::HoldOverStock(const std::string&, int, const std::string&) {}
void DevToDevVorlane::TakeStock(const std::string&, int, const std::string&) {}
void DevToDevVorlane::ReplenishEnergyForRunning(const std::string&) {}

void DevToDevVorlane::AppLaunch(const std::string&) {}
void DevToDevVorlane::OpenLicenseAgreement() {}
void DevToDevVorlane::LicenseAgreement(const std::string&) {}
void DevToDevVorlane::ExitTap(const std::string&) {}
void DevToDevVorlane::TutorialName() {}
void DevToDevVorlane::GetObject(const std::string&, bool) {}
void DevToDevVorlane::Fight(const std::string&, int, int, const std::string&) {}
void DevToDevVorlane::Progression() {}
void DevToDevVorlane::ChangeLocation() {}
void DevToDevVorlane::SearchObjectsStart() {}
void DevToDevVorlane::BlueprintsOpen() {}
void DevToDevVorlane::BackpackOpen() {}
void DevToDevVorlane::SettingsOpen() {}
void DevToDevVorlane::RulesTap() {}
void DevToDevVorlane::Death(const std::string&) {}
void DevToDevVorlane::ResurrectTap() {}
void DevToDevVorlane::ReanimateTap() {}
void DevToDevVorlane::BuildingMenuOpen() {}
void DevToDevVorlane::ChooseItem(const std::string&) {}
void DevToDevVorlane::SelectItemForCraft(const std::string&, const std::string&) {}
void DevToDevVorlane::CraftButtonTap(const std::string&, const std::string&, const std::string&) {}
