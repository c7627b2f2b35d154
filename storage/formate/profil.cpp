#include "storage/formate/profil.hpp"

#include <cmath>
#include <vector>

#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/numeric_error.hpp"
#include "storage/formate/satzposten.hpp"

namespace tarvex::storage {

namespace {

using T = core::Feldtyp;
using A = Postenart;
using Grenze = Postengrenze;
constexpr platform::Betragsart M = platform::Betragsart::Monat;
constexpr platform::Betragsart J = platform::Betragsart::Jahr;
constexpr platform::Betragsart P = platform::Betragsart::Prozent;

// clang-format off
const Profilposten kPosten[] = {
    {1, 1, "BruttoMonat", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.BruttoMonat; }, A::Halter, Grenze{M, "Brutto-Monatseinkommen"}},
    {1, 2, "KfbZahl", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KfbZahl; }, A::Mitglied},
    {1, 3, "LStKlasse", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LStKlasse; }, A::Mitglied},
    {1, 4, "KiStSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStSatz; }, A::Mitglied, Grenze{P, "Kirchensteuersatz"}},
    {1, 5, "KiStKappSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStKappSatz; }, A::Mitglied, Grenze{P, "Kappungssatz der Kirchensteuer"}},
    {1, 6, "ProfilReserve6", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.ProfilReserve6; }, A::Mitglied},
    {1, 7, "FeiertagKomp", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.FeiertagKomp; }, A::Mitglied},
    {1, 8, "ProfilReserve8", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve8; }, A::Mitglied},
    {1, 9, "LandNeu", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LandNeu; }, A::Mitglied},
    {1, 10, "BemGrenzeRV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BemGrenzeRV; }, A::Verworfen},
    {1, 11, "VWLAGzuBrutto", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.VWLAGzuBrutto; }, A::Mitglied},
    {1, 12, "ProfilReserve12", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve12; }, A::Mitglied},
    {1, 13, "BemGrenzeKV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BemGrenzeKV; }, A::Verworfen},
    {1, 14, "BeitrSatzRV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzRV; }, A::Mitglied, Grenze{P, "Beitragssatz Rentenversicherung"}},
    {1, 15, "BeitrSatzAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzAV; }, A::Mitglied, Grenze{P, "Beitragssatz Arbeitslosenversicherung"}},
    {1, 16, "BeitrSatzPV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzPV; }, A::Mitglied, Grenze{P, "Beitragssatz Pflegeversicherung"}},
    {1, 17, "BeitrSatzKV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzKV; }, A::Mitglied, Grenze{P, "Beitragssatz Krankenversicherung"}},
    {1, 18, "ProfilReserve18", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve18; }, A::Mitglied},
    {1, 19, "GeringGrenze", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.GeringGrenze; }, A::Halter, Grenze{M, "Mini-Job-Grenze"}},
    {1, 20, "JahresFreibetrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.JahresFreibetrag; }, A::Mitglied, Grenze{J, "Jahresfreibetrag"}},
    {1, 21, "VWLBetrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VWLBetrag; }, A::Mitglied, Grenze{M, "Vermögenswirksame Leistungen"}},
    {1, 22, "VWLAGAnteil", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VWLAGAnteil; }, A::Mitglied, Grenze{M, "Arbeitgeberanteil der VL"}},
    {1, 23, "LStTabelle", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LStTabelle; }, A::Mitglied},
    {1, 24, "ProfilReserve24", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.ProfilReserve24; }, A::Mitglied},
    {1, 25, "PrivKVZuschuss", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivKVZuschuss; }, A::Mitglied, Grenze{M, "Zuschuss zur Krankenversicherung"}},
    {1, 26, "PrivKVBeitrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivKVBeitrag; }, A::Mitglied, Grenze{M, "Beitrag zur Krankenversicherung"}},
    {1, 27, "ProfilReserve27", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve27; }, A::Mitglied},
    {1, 28, "KommentarText", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.KommentarText; }, A::Mitglied},
    {1, 29, "DruckBericht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DruckBericht; }, A::Mitglied},
    {1, 30, "Alter64", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.Alter64; }, A::Mitglied},
    {1, 31, "VersorgBezug", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VersorgBezug; }, A::Mitglied, Grenze{M, "Versorgungsbezüge"}},
    {1, 32, "SVPflicht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVPflicht; }, A::Mitglied},
    {1, 33, "DruckTitel1", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckTitel1; }, A::Mitglied},
    {1, 34, "DruckTitel2", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckTitel2; }, A::Mitglied},
    {1, 35, "DruckStil", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DruckStil; }, A::Mitglied},
    {1, 36, "PrivPVBeitrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivPVBeitrag; }, A::Mitglied, Grenze{M, "Beitrag zur Pflegeversicherung"}},
    {1, 37, "PrivPVZuschuss", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivPVZuschuss; }, A::Mitglied, Grenze{M, "Zuschuss zur Pflegeversicherung"}},
    {1, 38, "IDText", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.IDText; }, A::Halter},
    {1, 39, "SteuerfreiAllg", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiAllg; }, A::Mitglied, Grenze{M, "steuerfrei im Monat"}},
    {1, 40, "SVBruttoAbw", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoAbw; }, A::Mitglied, Grenze{M, "abweichendes SV-Brutto"}},
    {1, 41, "DVBeitrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.DVBeitrag; }, A::Mitglied, Grenze{M, "Direktversicherung"}},
    {1, 42, "GeldwVorteil", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.GeldwVorteil; }, A::Mitglied, Grenze{M, "geldwerter Vorteil"}},
    {1, 43, "DVVerzicht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVVerzicht; }, A::Mitglied},
    {1, 44, "KiStPauschalSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStPauschalSatz; }, A::Mitglied, Grenze{P, "pauschaler Kirchensteuersatz"}},
    {1, 45, "NettoBeAbzug", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[0]; }, A::Mitglied, Grenze{M, "Netto-Be-/Abzug 1"}},
    {1, 46, "NettoBeAbzug", 1, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[1]; }, A::Mitglied, Grenze{M, "Netto-Be-/Abzug 2"}},
    {1, 47, "KiStPauschalPflicht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.KiStPauschalPflicht; }, A::Mitglied},
    {1, 48, "PauschalStAN", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PauschalStAN; }, A::Mitglied},
    {1, 49, "SteuerfreiText", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.SteuerfreiText; }, A::Mitglied},
    {1, 50, "NettoAbzugText1", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText1; }, A::Mitglied},
    {1, 51, "NettoAbzugText2", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText2; }, A::Mitglied},
    {1, 52, "LandIndex", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LandIndex; }, A::Mitglied},
    {1, 53, "PrivKVImmer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PrivKVImmer; }, A::Mitglied},
    {1, 54, "MonatText", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.MonatText; }, A::Halter},
    {1, 55, "DruckLetzteZeile", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckLetzteZeile; }, A::Mitglied},
    {1, 56, "SVBruttoAbwAktiv", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVBruttoAbwAktiv; }, A::Mitglied},
    {1, 57, "NettoAbzugText3", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText3; }, A::Mitglied},
    {1, 58, "NettoBeAbzug", 2, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[2]; }, A::Halter, Grenze{M, "Netto-Be-/Abzug 3"}},
    {1, 59, "EZBetrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.EZBetrag; }, A::Mitglied, Grenze{J, "Einmalzahlung"}},
    {1, 60, "JahrCode", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.JahrCode; }, A::Halter},
    {1, 61, "SoliSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SoliSatz; }, A::Halter, Grenze{P, "Satz des Solidaritätszuschlags"}},
    {1, 62, "SVAutoModus", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVAutoModus; }, A::Halter},
    {1, 63, "AnfSteuAktiv", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.AnfSteuAktiv; }, A::Halter},
    {1, 64, "SatzBG", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzBG; }, A::Mitglied, Grenze{P, "Beitragssatz Berufsgenossenschaft"}},
    {1, 65, "SatzU1", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzU1; }, A::Mitglied, Grenze{P, "Umlagesatz U1"}},
    {1, 66, "SatzU2", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzU2; }, A::Mitglied, Grenze{P, "Umlagesatz U2"}},
    {1, 67, "SVTageAnzahl", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVTageAnzahl; }, A::Mitglied},
    {1, 68, "SVBruttoBisherKV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherKV; }, A::Mitglied, Grenze{J, "SV-Brutto bisher KV/PV"}},
    {1, 69, "SVBruttoBisherAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherAV; }, A::Mitglied, Grenze{J, "SV-Brutto bisher AV"}},
    {1, 70, "SVBruttoBisherRV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherRV; }, A::Mitglied, Grenze{J, "SV-Brutto bisher RV"}},
    {1, 71, "KVSatzVorjahr", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KVSatzVorjahr; }, A::Mitglied, Grenze{P, "Krankenversicherungssatz im Dezember des Vorjahres"}},
    {1, 72, "SteuerBruttoBisher", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerBruttoBisher; }, A::Mitglied, Grenze{J, "Steuer-Brutto bisher"}},
    {1, 73, "EinmalBisher", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.EinmalBisher; }, A::Mitglied, Grenze{J, "Einmalzahlungen bisher"}},
    {1, 74, "RechenMonat", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.RechenMonat; }, A::Mitglied},
    {1, 75, "MaerzKlausel", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MaerzKlausel; }, A::Mitglied},
    {1, 76, "EZModus", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.EZModus; }, A::Mitglied},
    {1, 77, "PauschalsteuerSatz", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PauschalsteuerSatz; }, A::Halter},
    {1, 78, "AnfSteuSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.AnfSteuSatz; }, A::Halter},
    {1, 79, "OhneSoliWert", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.OhneSoliWert; }, A::Halter},
    {1, 80, "KnappschaftVersichert", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.KnappschaftVersichert; }, A::Mitglied},
    {1, 81, "MiniJobSteuerArt", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobSteuerArt; }, A::Mitglied},
    {1, 82, "MiniJobSVArt", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobSVArt; }, A::Mitglied},
    {1, 83, "MiniJobRVAufstockung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobRVAufstockung; }, A::Mitglied},
    {1, 84, "MiniJobOptionenAn", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobOptionenAn; }, A::Mitglied},
    {1, 85, "BBGGebietKV", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BBGGebietKV; }, A::Mitglied},
    {1, 86, "BBGGebietRV", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BBGGebietRV; }, A::Mitglied},
    {1, 87, "BAVArt", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BAVArt; }, A::Mitglied},
    {1, 88, "DVBegrenzen", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVBegrenzen; }, A::Mitglied},
    {1, 89, "GleitzoneAn", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GleitzoneAn; }, A::Mitglied},
    {1, 90, "PVKinderStufe", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PVKinderStufe; }, A::Halter},
    {1, 91, "DVNeuesRecht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVNeuesRecht; }, A::Mitglied},
    {1, 92, "SteuerfreiBAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiBAV; }, A::Mitglied, Grenze{M, "steuerfrei BAV"}},
    {1, 93, "SteuerfreiDV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiDV; }, A::Mitglied, Grenze{M, "steuerfrei Direktversicherung"}},
    {1, 94, "ZusageAb2005", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ZusageAb2005; }, A::Mitglied},
    {1, 95, "BAVNurSteuerfrei", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BAVNurSteuerfrei; }, A::Mitglied},
    {1, 96, "DVNurSteuerfrei", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVNurSteuerfrei; }, A::Mitglied},
    {1, 97, "SVfreiDV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVfreiDV; }, A::Mitglied, Grenze{M, "SV-frei Direktversicherung"}},
    {1, 98, "SVfreiBAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVfreiBAV; }, A::Mitglied, Grenze{M, "SV-frei BAV"}},
    {1, 99, "", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.Formatmarke; }, A::Formatmarke},
    {2, 1, "VersorgBeginnIndex", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.VersorgBeginnIndex; }, A::Mitglied},
    {2, 2, "GeburtsjahrIndex", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GeburtsjahrIndex; }, A::Mitglied},
    {2, 3, "VersorgSonderzahlung", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.VersorgSonderzahlung; }, A::Mitglied, Grenze{J, "Versorgungs-Sonderzahlung"}},
    {2, 4, "VersorgBezugJan", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.VersorgBezugJan; }, A::Mitglied, Grenze{M, "Versorgungsbezug Januar"}},
    {2, 5, "StaffelWandlung", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[0]; }, A::Mitglied, Grenze{M, "Staffel 1: Umwandlung"}},
    {2, 6, "StaffelWandlung", 1, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[1]; }, A::Mitglied, Grenze{M, "Staffel 2: Umwandlung"}},
    {2, 7, "StaffelWandlung", 2, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[2]; }, A::Mitglied, Grenze{M, "Staffel 3: Umwandlung"}},
    {2, 8, "StaffelZuschussMerk", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[0]; }, A::Mitglied, Grenze{M, "Staffel 1: AG-Zuschuss"}},
    {2, 9, "StaffelZuschussMerk", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerkNochmals; }, A::Mitglied, Grenze{M, "Staffel 1: AG-Zuschuss"}},
    {2, 10, "StaffelZuschussMerk", 1, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[1]; }, A::Mitglied, Grenze{M, "Staffel 2: AG-Zuschuss"}},
    {2, 11, "StaffelZuschussMerk", 2, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[2]; }, A::Mitglied, Grenze{M, "Staffel 3: AG-Zuschuss"}},
    {2, 12, "StaffelVWLAufloesen", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.StaffelVWLAufloesen; }, A::Mitglied},
    {2, 13, "StaffelArt", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.StaffelArt; }, A::Mitglied},
    {2, 14, "InsoUmlageWeg", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.InsoUmlageWeg; }, A::Mitglied},
    {2, 15, "FaktorverfWert", 0, T::Double, [](ProfileRecord& p) -> void* { return &p.FaktorverfWert; }, A::Mitglied},
    {2, 16, "PrivKVAktiv", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PrivKVAktiv; }, A::Mitglied},
    {2, 17, "PrivKVPVBeitrag", 0, T::Double, [](ProfileRecord& p) -> void* { return &p.PrivKVPVBeitrag; }, A::Mitglied, Grenze{M, "Beitrag zur privaten Kranken- und Pflegeversicherung"}},
    {2, 18, "BeamtenSVfrei", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BeamtenSVfrei; }, A::Mitglied},
    {2, 19, "GleitAltRecht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GleitAltRecht; }, A::Mitglied},
    {2, 20, "BeitrSatzKVZusatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzKVZusatz; }, A::Halter, Grenze{P, "Zusatzbeitragssatz"}},
    {2, 21, "StaffelUeberschrift", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.StaffelUeberschrift; }, A::Mitglied},
    {2, 22, "VergleichPerson", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.VergleichPerson; }, A::Mitglied},
    {2, 23, "UeberschriftMerken", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.UeberschriftMerken; }, A::Mitglied},
    {2, 24, "VornachUeberschrift", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.VornachUeberschrift; }, A::Mitglied},
    {2, 25, "KammerSatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KammerSatz; }, A::Verworfen},
    {2, 26, "AltersrentenBezug", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.AltersrentenBezug; }, A::Mitglied},
    {2, 27, "ProfilReserveFeld", 24, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[0]; }, A::Mitglied},
    {2, 28, "ProfilReserveFeld", 26, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[1]; }, A::Mitglied},
    {2, 29, "ProfilReserveFeld", 27, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[2]; }, A::Mitglied},
    {2, 30, "ProfilReserveFeld", 28, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[3]; }, A::Mitglied},
    {2, 31, "ProfilReserveFeld", 29, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[4]; }, A::Mitglied},
};
// clang-format on

constexpr int kZeile1 = 99;
constexpr int kZeile2 = 31;
constexpr int kAeltesteAnzahl = 59;  // the oldest layout; fewer items are no profile at all
constexpr double kBruttoHoechst = 99999.99;
constexpr size_t kBruttoTextHoechst = 12;
constexpr float kKinderHoechst = 99.5f;
constexpr const char* kPostenzahlFalsch = "Postenzahl passt zu keinem Format";

// A number in the file's invariant form: "." as the point, no grouping, the type's
// significant digits, and no zero before the point of a number between -1 and 1.
std::string Zahltext(const Variant& wert) {
  std::string s = platform::PlainNumberText(wert, platform::Separators{".", ""});
  if (s.starts_with("0.")) s.erase(0, 1);
  if (s.starts_with("-0.")) s.erase(1, 1);
  return s;
}

// ---- Reading -------------------------------------------------------------------------

// One item as it stood in the file: a view into the decoded text, no copy per item.
struct Roh {
  enum class Art { Leer, Text, Wert } art = Art::Leer;
  std::string_view text;  // without its quotes; an unquoted item trimmed
};

using Zeilen = std::vector<std::vector<Roh>>;

// What splitting the text into items found.
struct Zerlegung {
  Zeilen zeilen;
  const char* fehler = nullptr;  // why the text is no profile at all, when it is none
};

bool IstLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// The items of each line as the sequential reader takes them: an unquoted item ends at the
// next comma or line end, a quoted one at its closing quote (line breaks inside belong to
// it). Refused when a quote is never closed or text follows a closing quote, and as soon as
// a line holds more items than any layout's line 1, so a file of commas ends there.
Zerlegung Zerlegen(std::string_view text) {
  Zeilen zeilen;
  constexpr const char* kNichtGeschlossen = "Anführungszeichen nicht geschlossen oder Text danach";
  std::vector<Roh> zeile;
  size_t i = 0;
  const size_t n = text.size();
  auto zeilenende = [&](size_t j) { return j >= n || text[j] == '\n' || text[j] == '\r'; };
  while (i < n) {
    while (i < n && IstLeerzeichen(text[i])) ++i;
    Roh item;
    if (i < n && text[i] == '"') {
      const size_t ende = text.find('"', i + 1);
      if (ende == std::string_view::npos) return {{}, kNichtGeschlossen};
      item.art = Roh::Art::Text;
      item.text = text.substr(i + 1, ende - i - 1);
      i = ende + 1;
      while (i < n && IstLeerzeichen(text[i])) ++i;
      if (!zeilenende(i) && text[i] != ',') return {{}, kNichtGeschlossen};
    } else {
      size_t ende = i;
      while (!zeilenende(ende) && text[ende] != ',') ++ende;
      size_t letzte = ende;
      while (letzte > i && IstLeerzeichen(text[letzte - 1])) --letzte;
      if (letzte > i) {
        item.art = Roh::Art::Wert;
        item.text = text.substr(i, letzte - i);
      }
      i = ende;
    }
    zeile.push_back(item);
    if (zeile.size() > kZeile1) return {{}, kPostenzahlFalsch};
    if (i < n && text[i] == ',') {
      ++i;
      if (zeilenende(i)) zeile.emplace_back();  // a comma just before the line end: one more empty item
      if (i < n && text[i] != '\r' && text[i] != '\n') continue;
    }
    // The line ends here: CR LF, LF or a lone CR.
    zeilen.push_back(std::move(zeile));
    zeile.clear();
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
  }
  if (!zeile.empty()) zeilen.push_back(std::move(zeile));
  // Blank lines after the last one are no items.
  while (!zeilen.empty() && zeilen.back().size() == 1 && zeilen.back()[0].art == Roh::Art::Leer) zeilen.pop_back();
  return {std::move(zeilen), nullptr};
}

// A number as the sequential reader takes it: an optional sign, digits with at most one
// ".", a leading "." allowed (".5"), an optional exponent ("1E+07"); #TRUE# and #FALSE# are
// -1 and 0.
std::optional<platform::DecimalDigits> Zahl(std::string_view s) {
  if (s == "#TRUE#") return platform::DecimalDigits{true, "1", 1};
  if (s == "#FALSE#") return platform::DecimalDigits{};
  platform::DecimalDigits d;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
  bool punkt = false, ziffern = false;
  int stellenVorPunkt = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      d.digits += c;
      ziffern = true;
      if (!punkt) ++stellenVorPunkt;
    } else if (c == '.' && !punkt) {
      punkt = true;
    } else {
      break;
    }
  }
  if (!ziffern) return std::nullopt;
  int exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativ = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      exponent = exponent * 10 + (s[i] - '0');
      if (exponent > 400) return std::nullopt;
    }
    if (negativ) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;
  d.pointPos = stellenVorPunkt + exponent;
  return platform::Normalized(d);
}

// Why an item is refused.
struct Fehler {
  std::string text;
  bool zuGross = false;  // an amount beyond its box's limit
};

std::string Ort(const Profilposten& p) {
  return "Zeile " + Zahltext(Variant(p.zeile)) + ", Posten " + Zahltext(Variant(p.nr));
}

// The refusal of an amount beyond the largest its box takes: the item, its name and the
// limit as the user writes it ("Zeile 1, Posten 58 (Netto-Be-/Abzug 3): Zahl zu groß,
// höchstens 99.999,99").
Fehler UeberGrenze(const Profilposten& p) {
  const double hoechstens = platform::Hoechstbetrag(p.grenze->art);
  const std::string grenze = platform::FormatNumber(
      Variant(hoechstens), std::trunc(hoechstens) == hoechstens ? "#,##0" : "#,##0.00", platform::GermanSeparators());
  return {Ort(p) + " (" + std::string(p.grenze->bezeichnung) + "): Zahl zu groß, höchstens " + grenze, true};
}

// Whether an item with a limit goes beyond it.
bool Zugross(const Profilposten& p, const platform::DecimalDigits& zahl) {
  return p.grenze && platform::Exceeds(zahl, platform::Hoechstbetrag(p.grenze->art));
}

// Puts one item into its place in the record by its type; a refusal names the item.
std::optional<Fehler> Einlesen(const Profilposten& p, const Roh& roh, ProfileRecord& r) {
  void* ziel = p.adresse(r);
  if (p.typ == T::Text) {
    *static_cast<std::string*>(ziel) = std::string(roh.text);
    return std::nullopt;
  }
  if (p.typ == T::Variant) {
    Variant& v = *static_cast<Variant*>(ziel);
    if (roh.art == Roh::Art::Leer) {
      v = Variant();
    } else if (roh.art == Roh::Art::Text) {
      // A rate may be held as the text the start settings gave it ("1,6"): read with the
      // German decimal comma, it is judged as a number.
      const auto zahl = platform::ParseLocaleNumber(roh.text, platform::GermanSeparators());
      if (zahl && Zugross(p, *zahl)) return UeberGrenze(p);
      v = Variant(std::string(roh.text));
    } else {
      const auto zahl = Zahl(roh.text);
      if (!zahl) return Fehler{Ort(p) + ": keine Zahl"};
      if (Zugross(p, *zahl)) return UeberGrenze(p);
      // Beyond the double range (1e309) the item is damaged like any other bad item.
      const std::optional<double> gelesen = platform::ToDoubleIfInRange(*zahl);
      if (!gelesen) return Fehler{Ort(p) + ": Zahl zu groß"};
      const double wert = *gelesen;
      if (std::trunc(wert) == wert && std::abs(wert) <= 32767) {
        v = Variant(static_cast<int16_t>(wert));
      } else if (std::trunc(wert) == wert && std::abs(wert) <= 2147483647.0) {
        v = Variant(static_cast<int32_t>(wert));
      } else {
        v = Variant(wert);
      }
    }
    return std::nullopt;
  }
  platform::DecimalDigits zahl;
  if (roh.art == Roh::Art::Text) return Fehler{Ort(p) + ": Text statt Zahl"};
  if (roh.art == Roh::Art::Wert) {
    const auto gelesen = Zahl(roh.text);
    if (!gelesen) return Fehler{Ort(p) + ": keine Zahl"};
    zahl = *gelesen;
  }
  // An amount goes no further than the box it fills takes it when typed: a larger one, written
  // by hand, by another program or by a version whose box took more, would be refused by
  // that box and could overflow the computation.
  if (Zugross(p, zahl)) return UeberGrenze(p);
  try {
    // No other number goes beyond the largest amount any box takes (an amount of a year).
    if (p.typ != T::Int16 && std::abs(platform::ToDouble(zahl)) > platform::kHoechsterJahresbetrag) {
      return Fehler{Ort(p) + ": Zahl zu groß"};
    }
    switch (p.typ) {
      case T::Int16:
        *static_cast<int16_t*>(ziel) = platform::ToInt16(platform::ToDouble(zahl));
        break;
      case T::Single: {
        const float wert = platform::ToSingle(zahl);
        if (!std::isfinite(wert)) return Fehler{Ort(p) + ": Zahl zu groß"};
        *static_cast<float*>(ziel) = wert;
        break;
      }
      case T::Double:
        *static_cast<double*>(ziel) = platform::ToDouble(zahl);
        break;
      case T::Currency:
        if (std::abs(platform::ToDouble(zahl)) >= 9.2e14) return Fehler{Ort(p) + ": Zahl zu groß"};
        *static_cast<Currency*>(ziel) = platform::ToCurrency(zahl);
        break;
      default:
        break;
    }
  } catch (const platform::NumericOverflow&) {
    return Fehler{Ort(p) + ": Zahl zu groß"};
  }
  return std::nullopt;
}

std::optional<Fehler> Bereich(const char* name, double wert, double von, double bis) {
  if (wert >= von && wert <= bis) return std::nullopt;
  return Fehler{std::string(name) + " außerhalb des gültigen Bereichs"};
}

// The items that select a control or a list entry, the gross and the child allowances,
// checked against what the program can show. Only the items the layout holds are checked;
// the others keep the start values.
std::optional<Fehler> Pruefen(const ProfileRecord& r, int zeile1, bool zeile2, std::string_view bruttoText) {
  if (bruttoText.size() > kBruttoTextHoechst) return Fehler{"Brutto länger als 12 Zeichen"};
  if (auto f = Bereich("Brutto", r.BruttoMonat.ToDouble(), 0, kBruttoHoechst)) return f;
  if (auto f = Bereich("KfbZahl", r.KfbZahl, 0, kKinderHoechst)) return f;
  if (std::trunc(r.KfbZahl * 2) != r.KfbZahl * 2) return Fehler{"KfbZahl nicht in halben Schritten"};
  // The file's own ranges where they differ from the state's: a stored -1 counts as the
  // East; the state lists hold six states in the East and eleven in the West; a report kind
  // 0 counts as 1 in the print dialog.
  if (auto f = Bereich("LandNeu", r.LandNeu, -1, 1)) return f;
  if (auto f = Bereich("LandIndex", r.LandIndex, 0, r.LandNeu != 0 ? 5 : 10)) return f;
  if (auto f = Bereich("DruckBericht", r.DruckBericht, 0, 3)) return f;
  // Rates and factors the main window's own boxes and bars would refuse or could not hold:
  // the health-rate bar holds 0 to 30 % in tenths, the extra rate is at most 3 %, the factor
  // of class IV at most 1, the constant entry rate a fraction, the hidden check box 0 or 1.
  if (auto f = Bereich("BeitrSatzKV", r.BeitrSatzKV, 0, 30)) return f;
  if (zeile1 >= 78) {
    if (auto f = Bereich("AnfSteuSatz", r.AnfSteuSatz, 0, 1)) return f;
  }
  if (zeile1 >= 79) {
    if (auto f = Bereich("OhneSoliWert", r.OhneSoliWert, 0, 1)) return f;
  }
  if (zeile2) {
    if (auto f = Bereich("BeitrSatzKVZusatz", r.BeitrSatzKVZusatz, 0, core::kZusatzbeitragMax)) return f;
    if (auto f = Bereich("FaktorverfWert", r.FaktorverfWert, 0, 1)) return f;
  }
  for (const Profilposten& p : kPosten) {
    if (p.art == A::Verworfen || p.mitglied.empty() || p.typ != T::Int16) continue;
    if (p.zeile == 1 ? p.nr > zeile1 : !zeile2) continue;
    if (p.mitglied == "LandNeu" || p.mitglied == "LandIndex" || p.mitglied == "DruckBericht") continue;
    // Every other selector within the values the state declares for it.
    const core::Feld* feld = core::FeldSuchen(p.mitglied);
    if (feld == nullptr || !feld->bereich) continue;
    const int16_t wert = *static_cast<const int16_t*>(p.adresse(const_cast<ProfileRecord&>(r)));
    if (!feld->bereich->Enthaelt(wert)) return Fehler{std::string(p.mitglied) + " außerhalb des gültigen Bereichs"};
  }
  return std::nullopt;
}

Profillesung Abgelehnt(bool beschaedigt, std::string fehler, bool zuGross = false) {
  Profillesung l;
  l.beschaedigt = beschaedigt;
  l.zuGross = zuGross;
  l.fehler = std::move(fehler);
  return l;
}

// ---- Writing -------------------------------------------------------------------------

std::string Postentext(const Profilposten& p, const ProfileRecord& r) {
  const void* wert = p.adresse(const_cast<ProfileRecord&>(r));
  switch (p.typ) {
    case T::Int16:
      return Zahltext(Variant(*static_cast<const int16_t*>(wert)));
    case T::Single:
      return Zahltext(Variant(*static_cast<const float*>(wert)));
    case T::Double:
      return Zahltext(Variant(*static_cast<const double*>(wert)));
    case T::Currency:
      return Zahltext(Variant(*static_cast<const Currency*>(wert)));
    case T::Text:
      return Textposten(*static_cast<const std::string*>(wert));
    case T::Variant: {
      const Variant& v = *static_cast<const Variant*>(wert);
      if (v.IsEmpty()) return {};
      return v.IsText() ? Textposten(v.AsText()) : Zahltext(v);
    }
    default:
      return {};
  }
}

}  // namespace

std::span<const Profilposten> ProfilPosten() { return kPosten; }

int Profillesung::Zeile1Anzahl() const {
  switch (layout) {
    case Profillayout::Items89:
      return 89;
    case Profillayout::Items80:
      return 80;
    case Profillayout::Items59:
      return kAeltesteAnzahl;
    default:
      return kZeile1;
  }
}

Profillesung ParseProfile(std::string_view bytes) {
  const std::string text = platform::DecodeFileText(bytes);
  const Zerlegung zerlegt = Zerlegen(text);
  if (zerlegt.fehler) return Abgelehnt(true, zerlegt.fehler);
  const Zeilen* zeilen = &zerlegt.zeilen;
  size_t gesamt = 0;
  for (const auto& z : *zeilen) gesamt += z.size();
  // Fewer items than the oldest layout: no layout the program reads.
  if (gesamt < kAeltesteAnzahl) return Abgelehnt(false, "weniger als 59 Posten");

  Profillesung lesung;
  const size_t erste = (*zeilen)[0].size();
  if (zeilen->size() == 2 && erste == kZeile1 && (*zeilen)[1].size() == kZeile2) {
    lesung.layout = Profillayout::Aktuell;
  } else if (zeilen->size() == 1 && erste == 89) {
    lesung.layout = Profillayout::Items89;
  } else if (zeilen->size() == 1 && erste == 80) {
    lesung.layout = Profillayout::Items80;
  } else if (zeilen->size() == 1 && erste == kAeltesteAnzahl) {
    lesung.layout = Profillayout::Items59;
  } else {
    return Abgelehnt(true, kPostenzahlFalsch);
  }

  ProfileRecord r;
  const int zeile1 = lesung.Zeile1Anzahl();
  const bool zeile2 = lesung.MitZeile2();
  for (const Profilposten& p : kPosten) {
    if (p.zeile == 1 ? p.nr > zeile1 : !zeile2) continue;
    const Roh& roh = (*zeilen)[static_cast<size_t>(p.zeile - 1)][static_cast<size_t>(p.nr - 1)];
    if (auto f = Einlesen(p, roh, r)) return Abgelehnt(true, f->text, f->zuGross);
  }
  const Roh& brutto = (*zeilen)[0][0];
  if (brutto.art == Roh::Art::Text) return Abgelehnt(true, "Brutto ist keine Zahl");
  if (auto f = Pruefen(r, zeile1, zeile2, brutto.text)) return Abgelehnt(true, f->text);

  if (lesung.layout == Profillayout::Items59) {
    // No year in the file: both attempts with a year show the older-layout notice.
    lesung.altformatHinweise = 2;
  } else {
    // The year item decides: a file with a year is taken as the current layout.
    if (auto f = Bereich("JahrCode", r.JahrCode, core::kErsterJahrCode, core::kLetzterJahrCode)) {
      return Abgelehnt(true, f->text);
    }
    if (auto f = Bereich("RechenMonat", r.RechenMonat, 1, 12)) return Abgelehnt(true, f->text);
    const Variant& marke = r.Formatmarke;
    if (!zeile2 || marke.IsEmpty()) {
      lesung.markeFehlt = true;
    } else if (marke.IsText()) {
      const auto zahl = Zahl(marke.AsText());
      lesung.markeFehlt = !zahl || zahl->IsZero();
    } else {
      lesung.markeFehlt = marke.ToDouble() == 0;
    }
  }
  lesung.profil = std::move(r);
  return lesung;
}

std::string WriteProfile(const ProfileRecord& profil) {
  std::string text;
  for (const Profilposten& p : kPosten) {
    text += Postentext(p, profil);
    text += p.nr == (p.zeile == 1 ? kZeile1 : kZeile2) ? "\r\n" : ",";
  }
  return platform::Windows1252FileBytes(text);
}

}  // namespace tarvex::storage
