#include "upictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's function at block scope, so this
// must stay in the global namespace, not in an unnamed one.
static void RegisterTabokResources() { Q_INIT_RESOURCE(tabok); }

void LoadBuiltInPictures()
{
    static const bool registered = (RegisterTabokResources(), true);
    Q_UNUSED(registered);
}
