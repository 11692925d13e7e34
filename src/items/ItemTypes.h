#pragma once
// The kind enums that the item interfaces need before Module and Currency are complete; Module
// and Currency inherit them, so they read as Module::TypeModules and Currency::TypeCurrencies.

class ModuleTypes {
public:
    enum class TypeModules { Active = 0, Passive = 1, Any = 2, Cargo = 3, Box = 4 };
    enum class TypeSizeCells { Y = 0, S = 1, M = 2, XL = 3 };
    // Member names in value order.
    static constexpr const char* typeModuleNames[5] = {"Active", "Passive", "Any", "Cargo", "Box"};
    static constexpr const char* typeSizeCellNames[4] = {"Y", "S", "M", "XL"};
    static const char* TypeSizeCellName(TypeSizeCells s) {
        const int i = static_cast<int>(s);
        return (i >= 0 && i < 4) ? typeSizeCellNames[i] : "Y";
    }
};

class CurrencyTypes {
public:
    enum class TypeCurrencies { Donat = 0, Common = 1, Internal = 2, Exp = 3, Blueprint = 4, Other = 5 };
    static constexpr const char* typeCurrencyNames[6] = {"Donat", "Common", "Internal", "Exp", "Blueprint", "Other"};
};
