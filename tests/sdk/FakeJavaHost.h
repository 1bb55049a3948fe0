/*
 * Stands in for the Java side: the objects that the host hands out write their calls back into its
 * one list, so calls on different objects keep their overall order. Tests set failLookups or
 * boolAnswer before the calls and read the list afterwards. The objects refer to the host without
 * owning it, so the host has to outlive them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/JavaBridge.h"

namespace Ostrand::Game::Testing
{

// Records every call into the host as "<object>.<method>(<args>)", texts quoted.
class FakeJavaHost : public IJavaHost
{
public:
    class Object : public IJavaObject
    {
    public:
        Object(FakeJavaHost& host, std::string name) : m_Host(host), m_Name(std::move(name)) {}
        void Call(const std::string& method, const JavaArgs& args) override
        {
            m_Host.Record(m_Name, method, args);
        }
        bool CallBool(const std::string& method, const JavaArgs& args) override
        {
            m_Host.Record(m_Name, method, args);
            return m_Host.boolAnswer;
        }
        void Dispose() override { m_Host.calls.push_back(m_Name + ".Dispose()"); }
        const std::string& Name() const { return m_Name; }

    private:
        FakeJavaHost& m_Host;
        std::string m_Name;
    };

    JavaObjectPtr GetStaticInstance(const std::string& className) override
    {
        // Recorded before the failure check, so a failed lookup shows in the list too.
        calls.push_back(className + ".GetInstance()");
        // Counts down: with 1, the first lookup throws and the second succeeds.
        if (failLookups > 0)
        {
            --failLookups;
            throw std::runtime_error("class not found");
        }
        return std::make_shared<Object>(*this, "plugin");
    }

    JavaObjectPtr NewObject(const std::string& className) override
    {
        // One counter serves all class names and is raised first, so numbering starts at #1.
        std::string name = className + "#" + std::to_string(++created);
        calls.push_back("new " + name);
        return std::make_shared<Object>(*this, name);
    }

    static std::string Text(const JavaValue& value)
    {
        if (auto* s = std::get_if<std::string>(&value))
        {
            return "\"" + *s + "\"";
        }
        if (auto* i = std::get_if<int>(&value))
        {
            return std::to_string(*i);
        }
        if (auto* b = std::get_if<bool>(&value))
        {
            return *b ? "true" : "false";
        }
        auto object = std::get<JavaObjectPtr>(value);
        // The cast holds only for objects made by this fake; an empty pointer is written as null.
        return object ? static_cast<Object&>(*object).Name() : "null";
    }

    void Record(const std::string& object, const std::string& method, const JavaArgs& args)
    {
        std::string line = object + "." + method + "(";
        for (size_t i = 0; i < args.size(); ++i)
        {
            line += (i ? ", " : "") + Text(args[i]);
        }
        calls.push_back(line + ")");
    }

    std::vector<std::string> calls;
    int failLookups = 0;
    bool boolAnswer = true;
    int created = 0;
};

}  // namespace Ostrand::Game::Testing
