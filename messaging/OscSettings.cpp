/*
 * Copies one endpoint's address, ports and bundle flag from the shared UserConfig into an
 * OscSettings value; index must be valid in all four settings.
 */
#include "messaging/Osc.h"

#include "core/UserConfig.h"

namespace Vantel
{

    OscSettings ReadOscSettings(int index)
    {
        const UserConfig* config = UserConfig::Instance();
        OscSettings settings;
        settings.address = config->network_address[index];
        settings.sendPort = config->network_port[index];
        settings.listenPort = config->network_listen_port[index];
        settings.sendBundles = config->send_bundles[index];
        return settings;
    }

} // namespace Vantel
