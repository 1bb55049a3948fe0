#pragma once

#include <string>
#include <vector>

namespace Ostrand::Tools
{

// The layout of a skill view template (or a coin picture) by its path, with the component its skill
// expects and the parts that component shows; empty for any other path.
std::string SkillViewLayout(const std::string& assetPath);

// The shield and weapon sprites the skill views load, for every id modulo 10.
std::vector<std::string> SkillViewSpritePaths();

}  // namespace Ostrand::Tools
