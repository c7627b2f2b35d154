#pragma once

#include <array>

namespace tarvex::comparisons {

// The disclaimer under a conversion printout (before/after and staffel, employee view): seven
// lines, each printed as it stands.
inline constexpr std::array<const char*, 7> kUmwandlungshinweise = {
    "Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen Berechnungsmonat gültigen "
    "Steuer-",
    "und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit keine Gewähr übernommen werden "
    "kann.",
    "Der Anlagebetrag fließt in voller Höhe in die Versorgung. Die Entgeltumwandlung ergibt eine Steuer- und "
    "Sozialversicherungsersparnis.",
    "Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der Einkommensteuererklärung wegen ggf. weiterer "
    "Einkünfte.",
    "Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen können nicht vorhergesagt "
    "werden.",
    "Erst die zur Auszahlung kommenden Renten/Leistungen sind zu versteuern und ggf. zu verbeitragen -",
    "mit gegenüber der Aktivenzeit zumeist geringeren Steuersätzen."};

}  // namespace tarvex::comparisons
