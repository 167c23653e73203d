#pragma once

class ServiceLocator;
struct PlatformServices;

// Fills the registry once at start: lazy entries are built on first request, eager ones now,
// in the program's fixed order.
void setUpLocator(ServiceLocator& registry, const PlatformServices& platform);
