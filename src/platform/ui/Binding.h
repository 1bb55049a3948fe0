#pragma once

#include "platform/GameObject.h"
#include "platform/TypeName.h"
#include "platform/ui/BindTraits.h"
#include "platform/ui/LayoutBindings.h"
// The widgets' traits are seen wherever a holder is declared: a declaration made without them
// would build a bare component where the widget needs its picture or parts.
#include "platform/ui/WidgetBindTraits.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

// A binding holder (a window's or cell's `...Comps`) lists its fields once, in binding order, in a
// member template `Visit(v)` calling v.Field(name, field) for a control (T*), a nested holder,
// or a list of either (with the number of consecutive bindings it takes):
//
//     struct UITipsComps
//     {
//         RectTransform* mTransPanel = nullptr;   // field 0: the panel (the layout's root)
//         Text* mTmpTitle = nullptr;
//         RedPointComps mRedPointCompsRedPoint;   // nested holder over a child's own binding list
//         std::vector<Image*> mImgStars;          // five consecutive images
//         template <class V> void Visit(V& v)
//         {
//             v.Field("mTransPanel", mTransPanel);
//             v.Field("mTmpTitle", mTmpTitle);
//             v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
//             v.Field("mImgStars", mImgStars, 5);
//         }
//     };
//
// The same list declares the holder (DeclarationOf), builds a layout for it (LayoutBuilder) and
// binds it over a layout by position with a kind check (BindHolder).
struct BindingDeclaration;

struct BindingField
{
    std::string Name;
    std::string Kind;  // the control's kind, or the nested holder's name
    int Count = 1;
    bool IsList = false;
    const BindingDeclaration* Nested = nullptr;
    void (*Build)(GameObject&) = nullptr;  // gives a synthesized node its parts
};

struct BindingDeclaration
{
    std::string HolderName;
    std::vector<BindingField> Fields;
    // Entries the holder takes from a binding list.
    int BindingCount() const;
};

template <class H>
std::string HolderName()
{
    const std::string full = TypeName<H>();
    return full.substr(full.rfind('.') + 1);
}

template <class H>
const BindingDeclaration& DeclarationOf();

class DeclarationVisitor
{
public:
    explicit DeclarationVisitor(BindingDeclaration& declaration) : m_Declaration(declaration) {}

    template <class T>
    void Field(const char* name, T*&)
    {
        m_Declaration.Fields.push_back({name, BindTraits<T>::Name(), 1, false, nullptr, &BindTraits<T>::Build});
    }
    template <class H>
        requires std::is_class_v<H>
    void Field(const char* name, H&)
    {
        m_Declaration.Fields.push_back({name, HolderName<H>(), 1, false, &DeclarationOf<H>(), nullptr});
    }
    template <class T>
    void Field(const char* name, std::vector<T*>&, int count)
    {
        m_Declaration.Fields.push_back({name, BindTraits<T>::Name(), count, true, nullptr, &BindTraits<T>::Build});
    }
    template <class H>
        requires std::is_class_v<H>
    void Field(const char* name, std::vector<H>&, int count)
    {
        m_Declaration.Fields.push_back({name, HolderName<H>(), count, true, &DeclarationOf<H>(), nullptr});
    }

private:
    BindingDeclaration& m_Declaration;
};

template <class H>
const BindingDeclaration& DeclarationOf()
{
    static const BindingDeclaration declaration = [] {
        BindingDeclaration d;
        d.HolderName = HolderName<H>();
        H holder{};
        DeclarationVisitor visitor(d);
        holder.Visit(visitor);
        return d;
    }();
    return declaration;
}

// Takes a holder's fields from a layout's binding list by position. Every entry must be a node
// carrying the field's kind (a nested holder's node carries its own binding list); the first
// mismatch stops binding with an error naming the owner (the window), the index and the field.
class Binder
{
public:
    Binder(GameObject& root, std::string owner);

    template <class T>
    void Field(const char* name, T*& field)
    {
        field = nullptr;
        if (GameObject* node = Next(name))
        {
            field = BindTraits<T>::Find(*node);
            if (field == nullptr)
                Mismatch(name, BindTraits<T>::Name(), *node);
        }
    }
    template <class H>
        requires std::is_class_v<H>
    void Field(const char* name, H& holder)
    {
        if (GameObject* node = Next(name))
            BindNested(name, holder, *node);
    }
    template <class T>
    void Field(const char* name, std::vector<T*>& list, int count)
    {
        list.assign(size_t(count > 0 ? count : 0), nullptr);
        for (T*& item : list)
            Field(name, item);
    }
    template <class H>
        requires std::is_class_v<H>
    void Field(const char* name, std::vector<H>& list, int count)
    {
        list.assign(size_t(count > 0 ? count : 0), H{});
        for (H& item : list)
            Field(name, item);
    }

    // After the visit: every entry must have been taken.
    void Finish();
    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    template <class H>
    void BindNested(const char* name, H& holder, GameObject& node)
    {
        if (node.GetComponent<LayoutBindings>() == nullptr)
        {
            Mismatch(name, HolderName<H>(), node);
            return;
        }
        Binder nested(node, m_Owner + "/" + name);
        holder.Visit(nested);
        nested.Finish();
        if (!nested.Ok() && Ok())
            m_Error = nested.Error();
    }
    GameObject* Next(const char* name);
    void Mismatch(const char* name, const std::string& kind, const GameObject& node);

    std::string m_Owner;
    const LayoutBindings* m_Bindings = nullptr;
    size_t m_Index = 0;
    std::string m_Error;
};

// Binds `holder` over the layout rooted at `root`; the error text is empty on success.
template <class H>
std::string BindHolder(H& holder, GameObject& root, std::string owner)
{
    Binder binder(root, std::move(owner));
    holder.Visit(binder);
    binder.Finish();
    return binder.Error();
}

}  // namespace Ostrand::Platform
