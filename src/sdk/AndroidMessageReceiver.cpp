#include "sdk/AndroidMessageReceiver.h"

#include <exception>

#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

void AndroidMessageReceiver::Start()
{
    m_MethodDict.clear();
    m_R1 = std::make_unique<AndoridInterface2>();
    for (const auto& handler : AndoridInterface2::Handlers())
    {
        m_MethodDict[handler.name] = handler;
    }
}

void AndroidMessageReceiver::OnHandJson(std::string_view json)
{
    std::string description;
    try
    {
        if (!m_R1)
        {
            Start();
        }
        auto message = A2UProto::FromJson(json);
        auto it = m_MethodDict.find(message.OpMethod);
        if (it == m_MethodDict.end())
        {
            Log::Error("Err : " + message.OpMethod + " Not Exist! ");
            return;
        }
        description = std::string(it->second.name) + "(A2UProto)";
        (m_R1.get()->*(it->second.method))(message);
    }
    catch (const std::exception& e)
    {
        Log::Error("MethodInfo = " + description + " | " + e.what());
    }
    catch (...)
    {
        Log::Error("MethodInfo = " + description + " | unknown failure");
    }
}

}  // namespace Ostrand::Game
