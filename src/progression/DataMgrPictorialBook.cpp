#include "progression/DataMgrPictorialBook.h"

namespace Ostrand::Game
{

void DataMgrPictorialBook::InitPictorialBook() {}

void DataMgrPictorialBook::SetPictorialBookInitialData() {}

}  // namespace Ostrand::Game
