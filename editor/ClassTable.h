#pragma once

// The table of every serializable class: registers each under its type id,
// in this order: project (1), palette (2), workspace manager (3), workspace
// (300), the placeable widgets 320 to 331 (which fills the widget palette's
// list in that order), the transitions 400 to 402 (also by name; the first is
// the default) and the editor controls 500 to 529. The application's
// start-up, the benchmarks and the test fixtures all register through it.
// Registering again replaces each factory without growing any list.

namespace Vantel
{
    void RegisterClasses();
}
