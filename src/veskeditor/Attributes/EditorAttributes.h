#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <typeindex>
#include <vector>

// Markers that say how an editor should present a field to a designer. They only hold their arguments.
namespace VeskEditor::inline Attributes
{
// An array with one element for each member of an enumeration, labelled with the members' names.
struct ArrayByEnumAttribute
{
    // TEnum is described with Boost.Describe.
    template <class TEnum>
    static ArrayByEnumAttribute Of()
    {
        ArrayByEnumAttribute attribute;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<TEnum>>(
            [&](auto member) { attribute.Names.emplace_back(member.name); });
        return attribute;
    }

    std::vector<std::string> Names;
};

// A button beside the field that calls a method of its class.
struct ButtonAttribute
{
    std::string Text;
    std::string MethodName;
};

// A read-only field.
struct DisabledAttribute
{
};

// A field that is read-only while the named member is true.
struct DisabledIfAttribute
{
    std::string MemberName;
};

// A field that is editable only while the named member is true.
struct EnabledIfAttribute
{
    std::string MemberName;
};

// A note shown with the field.
struct InfoAttribute
{
    std::string Text;
};

// A reference to a configuration object whose fields are shown in place.
struct InlineSOAttribute
{
    bool IsEditable = false;
};

// The width of the field's label.
struct LabelWidthAttribute
{
    float Width = 0;
};

// A nested record that is always shown open.
struct NoFoldoutAttribute
{
};

// A reference whose class is chosen by an enumeration field and created by the named method.
struct RefSerializeAttribute
{
    std::string FieldEnumName;
    std::string MethodCreateName;
    bool WithFoldout = false;
};

// A field that is shown only while the named member is true.
struct ShowIfAttribute
{
    std::string MemberName;
};

// A string chosen among the member names of an enumeration.
struct StringFromEnumAttribute
{
    std::type_index EnumType;
};

// An array shown as a table, with the relative widths of its columns if given.
struct TableArrayAttribute
{
    std::vector<float> RowRatio;
};
}
