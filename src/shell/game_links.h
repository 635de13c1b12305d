#pragma once

#include "runtime/core/resource.h"
#include "shell/menu/category.h"
#include "shell/parents/prefs.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

class BaseGameData;
class Sprite;

/// The shell's only calls into the games framework, which otherwise builds on the shell.
namespace GameLinks {

void Launch(const Asset<BaseGameData>& game);
CategoryType CategoryOf(const BaseGameData& game);
Asset<Sprite> IconOf(const BaseGameData& game);
bool IsGameScene(SceneType scene);
/// How many games of the catalog train the skill.
int CountGamesFor(StatisticSkillType skill);

}  // namespace GameLinks

}  // namespace Morwick
