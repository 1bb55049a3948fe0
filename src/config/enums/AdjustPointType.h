/*
 * Numbers the points so that, in the first part of the list, an impression and its click sit side
 * by side, while the last part holds clicks alone. Code that derives one point from another by
 * arithmetic has to know which part it is in.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The attribution points of rewarded-ad impressions and clicks.
#define CFG_ADJUST_POINT_TYPE_MEMBERS(X)      \
    X(T2_callgear_video_ad_imp, 0)            \
    X(T2_callgear_video_ad_click, 1)          \
    X(T2_callskill_video_ad_imp, 2)           \
    X(T2_callskill_video_ad_click, 3)         \
    X(T2_callfriend_video_ad_imp, 4)          \
    X(T2_callfriend_video_ad_click, 5)        \
    X(T2_mail_video_ad_imp, 6)                \
    X(T2_mail_video_ad_click, 7)              \
    X(T2_speedxT2_video_ad_imp, 8)            \
    X(T2_speedxT2_video_ad_click, 9)          \
    X(T2_dailytaskT1_video_ad_imp, 10)        \
    X(T2_dailytaskT1_video_ad_click, 11)      \
    X(T2_dailytaskT2_video_ad_imp, 12)        \
    X(T2_dailytaskT2_video_ad_click, 13)      \
    X(T2_toyknight_video_ad_imp, 14)          \
    X(T2_toyknight_video_ad_click, 15)        \
    X(T2_teacup_video_ad_imp, 16)             \
    X(T2_teacup_video_ad_click, 17)           \
    X(T2_roulette_video_ad_imp, 18)           \
    X(T2_roulette_video_ad_click, 19)         \
    X(T2_idlereward_video_ad_imp, 20)         \
    X(T2_idlereward_video_ad_click, 21)       \
    X(T2_coinblessing_video_ad_imp, 22)       \
    X(T2_coinblessing_video_ad_click, 23)     \
    X(T2_ATKblessing_video_ad_imp, 24)        \
    X(T2_ATKblessing_video_ad_click, 25)      \
    X(T2_skillblessing_video_ad_imp, 26)      \
    X(T2_skillblessing_video_ad_click, 27)    \
    X(T2_completeresearch_video_ad_imp, 28)   \
    X(T2_completeresearch_video_ad_click, 29) \
    X(T2_gethammer_video_ad_imp, 30)          \
    X(T2_gethammer_video_ad_click, 31)        \
    X(T2_getrocket_video_ad_imp, 32)          \
    X(T2_getrocket_video_ad_click, 33)        \
    X(T2_getbomb_video_ad_imp, 34)            \
    X(T2_getbomb_video_ad_click, 35)          \
    X(T1_passlevel1_5_video_ad_click, 36)     \
    X(T1_passlevel1_10_video_ad_click, 37)    \
    X(T1_passlevel2_5_video_ad_click, 38)     \
    X(T1_passlevel2_10_video_ad_click, 39)    \
    X(T1_passlevel3_5_video_ad_click, 40)     \
    X(T1_passlevel3_10_video_ad_click, 41)    \
    X(T1_passlevel4_5_video_ad_click, 42)     \
    X(T1_passlevel4_10_video_ad_click, 43)    \
    X(T1_passlevel5_5_video_ad_click, 44)     \
    X(T1_passlevel5_10_video_ad_click, 45)    \
    X(T1_passlevel6_5_video_ad_click, 46)     \
    X(T1_passlevel6_10_video_ad_click, 47)    \
    X(T1_passlevel7_5_video_ad_click, 48)     \
    X(T1_passlevel7_10_video_ad_click, 49)
// From 0 to 35 the even number is an impression and the next odd number is the click of the same
// ad: T2_mail_video_ad_imp is 6 and its click is 7. From 36 on there are only clicks, so adding 1
// moves to another level instead. There, for N from 1 to 7, T1_passlevelN_5 is 36 + 2 * (N - 1)
// and T1_passlevelN_10 is one more; passlevel4_10 gives 36 + 6 + 1 = 43. A new pair put after 49
// would start on an even number, as the first part does.
CFG_ENUM(AdjustPointType, CFG_ADJUST_POINT_TYPE_MEMBERS)
#undef CFG_ADJUST_POINT_TYPE_MEMBERS

}  // namespace Cfg
