#include "core/data/ServiceLocator.h"

ServiceLocator& ServiceLocator::global() {
    // Never destroyed: services live until the process ends and are never torn down in an
    // order that could surprise a late caller.
    static ServiceLocator* registry = new ServiceLocator();
    return *registry;
}
