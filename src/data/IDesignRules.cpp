#include "data/IDesignRules.h"

#include <vector>

namespace Helvard::Data {
namespace {

/// Every living implementation, the one in force last.
std::vector<IDesignRules*>& Implementations()
{
    static std::vector<IDesignRules*> implementations;
    return implementations;
}

class AllowEverything final : public IDesignRules {
public:
    bool EvaluateCeilingValidity(const QString&, const Design&, const Product&) override { return true; }
    bool EvaluateCeilingFinishValidity(const QString&, const Design&, const Product&) override { return true; }
    QStringList GetInvalidCOPPositions(const Design&, const Product&) override { return {}; }
    bool IsComponentVisualizationFinishValid(const ComponentVisualization&, const Product&) override { return true; }
};

} // namespace

IDesignRules::IDesignRules()
{
    Implementations().push_back(this);
}

IDesignRules::~IDesignRules()
{
    std::erase(Implementations(), this);
}

IDesignRules& IDesignRules::Current()
{
    if (Implementations().empty()) {
        // Enters the list here, once, and stays beneath every later implementation.
        static AllowEverything fallback;
    }
    return *Implementations().back();
}

} // namespace Helvard::Data
