#pragma once
// The scene's kit skill table: a skill is its index in Skills, each with one entry per level.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/RecordCodec.h"
#include "engine/TypeRegistry.h"

struct SkillLevel {
  int32_t ManaCost = 2;
  float CoolDown = 0;
  int32_t Damage = 10;
  int32_t Num = 1;          // objects per cast
  std::string SkillObject;  // template path

  static constexpr auto Members() {
    return std::tuple{
        engine::Member("ManaCost", &SkillLevel::ManaCost), engine::Member("CoolDown", &SkillLevel::CoolDown),
        engine::Member("Damage", &SkillLevel::Damage), engine::Member("Num", &SkillLevel::Num),
        engine::Member("SkillObject", &SkillLevel::SkillObject, engine::ResourceKind::Template)};
  }
};

struct SkillData {
  std::string SkillIcon;
  std::string SkillName = "Skill Name";
  std::string Descrtiption = "Description";  // the kit's spelling
  int32_t Level = 1;
  int32_t LevelMax = 1;
  std::vector<::SkillLevel> SkillLevel;

  static constexpr auto Members() {
    return std::tuple{engine::Member("SkillIcon", &SkillData::SkillIcon),
                      engine::Member("SkillName", &SkillData::SkillName),
                      engine::Member("Descrtiption", &SkillData::Descrtiption),
                      engine::Member("Level", &SkillData::Level),
                      engine::Member("LevelMax", &SkillData::LevelMax),
                      engine::Member("SkillLevel", &SkillData::SkillLevel)};
  }
};

class SkillManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<SkillData> Skills;

  // The entry of `level` (counted from 1) of a skill: the last above the table, the first below
  // level 1; null for a skill outside the table or without levels.
  const ::SkillLevel* GetSkillLevel(int32_t skillIndex, int32_t level) const;
  float GetCooldown(int32_t skillIndex, int32_t level) const;
  int32_t GetManaCost(int32_t skillIndex, int32_t level) const;
  std::string GetSkillObject(int32_t skillIndex, int32_t level) const;
};
