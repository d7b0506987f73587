#pragma once

// SIGTERM, SIGINT and SIGHUP ask the game to save and quit instead of ending it on the spot.
namespace Desktop::QuitSignals
{
void Catch();
bool HasArrived();
}
