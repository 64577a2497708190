#pragma once

#include "framework/Singleton.h"

namespace zintari {

/// The start-up of the main scene.
class GeneralManager final : public Singleton<GeneralManager>
{
public:
    /// Initialises the managers and runs the loaders that fill them, in one fixed order.
    void Init() override;
    /// Sets the language and goes to the first screen.
    void Start();

private:
    void ConnectFrameworkEvents();
};

} // namespace zintari
