#pragma once

namespace Ostrand::Game
{

// Saves everything when the application is paused or quits: the record goes into the device store
// first, then the store writes both scopes.
class DataSaver
{
public:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void SaveData();
};

}  // namespace Ostrand::Game
