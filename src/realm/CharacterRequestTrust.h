/** @file CharacterRequestTrust.h Which character requests the character server takes from another machine. */
#pragma once

class CTQEvent;

/// Character requests name no country, so the network's own check of a message cannot
/// hold one to the country its machine plays: without this a client could give itself
/// gold. Whatever this machine posted or the host sent is taken. From any other machine
/// only what a player's actions post: a court position for a character of his country;
/// a plot whose plotter is his ruler; an excommunication (trait 70 added) that may be
/// pronounced, and right after it the pope's price in prestige, not above 0; the lifting
/// of an excommunication, which any player may ask of the pope. Anything else is
/// refused with a warning on the error stream.
bool IsCharacterRequestTrusted(const CTQEvent& request);

/// Forgets the excommunication taken last, so that a new game starts with none.
void ResetCharacterRequestTrust();
