/*
 * Parses one fixed suffixed amount on enabling and logs the resulting number.
 */
#include "core/startup/Test.h"

#include "core/util/BigIntegerFormatter.h"
#include "platform/Log.h"

namespace Ostrand
{

void Test::OnEnable() { Platform::Log::Info(Game::BigIntegerFormatter::ParseAAFormat2BInt("81.48AD").ToString()); }

}  // namespace Ostrand
