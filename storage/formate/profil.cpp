#include "storage/formate/profil.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/tarif/angaben_der_jahre.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/einmalangaben.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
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
constexpr platform::Betragsart M = platform::Betragsart::Monat;
constexpr platform::Betragsart J = platform::Betragsart::Jahr;
constexpr platform::Betragsart P = platform::Betragsart::Prozent;

// clang-format off
const Profilposten kPosten[] = {
    {1, 1, "BruttoMonat", "Brutto-Monatseinkommen", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.BruttoMonat; }, A::Halter, M},
    {1, 2, "KfbZahl", "Kinderfreibeträge", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KfbZahl; }, A::Mitglied},
    {1, 3, "LStKlasse", "Steuerklasse", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LStKlasse; }, A::Mitglied},
    {1, 4, "KiStSatz", "Kirchensteuersatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStSatz; }, A::Mitglied, P},
    {1, 5, "KiStKappSatz", "Kappungssatz der Kirchensteuer", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStKappSatz; }, A::Mitglied, P},
    {1, 6, "ProfilReserve6", "Reserve", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.ProfilReserve6; }, A::Mitglied},
    {1, 7, "FeiertagKomp", "Feiertagsausgleich", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.FeiertagKomp; }, A::Mitglied},
    {1, 8, "ProfilReserve8", "Angaben zur Einmalzahlung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve8; }, A::Mitglied},
    {1, 9, "LandNeu", "neue Bundesländer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LandNeu; }, A::Mitglied},
    {1, 10, "BemGrenzeRV", "Beitragsbemessungsgrenze RV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BemGrenzeRV; }, A::Verworfen},
    {1, 11, "VWLAGzuBrutto", "AG-Anteil der VL zum Brutto", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.VWLAGzuBrutto; }, A::Mitglied},
    {1, 12, "ProfilReserve12", "Reserve", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve12; }, A::Mitglied},
    {1, 13, "BemGrenzeKV", "Beitragsbemessungsgrenze KV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BemGrenzeKV; }, A::Verworfen},
    {1, 14, "BeitrSatzRV", "Beitragssatz Rentenversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzRV; }, A::Mitglied, P},
    {1, 15, "BeitrSatzAV", "Beitragssatz Arbeitslosenversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzAV; }, A::Mitglied, P},
    {1, 16, "BeitrSatzPV", "Beitragssatz Pflegeversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzPV; }, A::Mitglied, P},
    {1, 17, "BeitrSatzKV", "Beitragssatz Krankenversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzKV; }, A::Mitglied, P},
    {1, 18, "ProfilReserve18", "Reserve", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve18; }, A::Mitglied},
    {1, 19, "GeringGrenze", "Mini-Job-Grenze", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.GeringGrenze; }, A::Halter, M},
    {1, 20, "JahresFreibetrag", "Jahresfreibetrag", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.JahresFreibetrag; }, A::Mitglied, J, true},
    {1, 21, "VWLBetrag", "Vermögenswirksame Leistungen", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VWLBetrag; }, A::Mitglied, M},
    {1, 22, "VWLAGAnteil", "Arbeitgeberanteil der VL", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VWLAGAnteil; }, A::Mitglied, M},
    {1, 23, "LStTabelle", "Lohnsteuertabelle", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LStTabelle; }, A::Mitglied},
    {1, 24, "ProfilReserve24", "Einmalzahlung: Werte des anderen Jahres", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.ProfilReserve24; }, A::Mitglied},
    {1, 25, "PrivKVZuschuss", "Zuschuss zur Krankenversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivKVZuschuss; }, A::Mitglied, M},
    {1, 26, "PrivKVBeitrag", "Beitrag zur Krankenversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivKVBeitrag; }, A::Mitglied, M},
    {1, 27, "ProfilReserve27", "Reserve", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ProfilReserve27; }, A::Mitglied},
    {1, 28, "KommentarText", "Kommentar", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.KommentarText; }, A::Mitglied},
    {1, 29, "DruckBericht", "Art des Berichts", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DruckBericht; }, A::Mitglied},
    {1, 30, "Alter64", "64. Lebensjahr vollendet", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.Alter64; }, A::Mitglied},
    {1, 31, "VersorgBezug", "Versorgungsbezüge", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.VersorgBezug; }, A::Mitglied, M},
    {1, 32, "SVPflicht", "Sozialversicherungspflicht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVPflicht; }, A::Mitglied},
    {1, 33, "DruckTitel1", "Berichtstitel 1", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckTitel1; }, A::Mitglied},
    {1, 34, "DruckTitel2", "Berichtstitel 2", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckTitel2; }, A::Mitglied},
    {1, 35, "DruckStil", "Druckstil", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DruckStil; }, A::Mitglied},
    {1, 36, "PrivPVBeitrag", "Beitrag zur Pflegeversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivPVBeitrag; }, A::Mitglied, M},
    {1, 37, "PrivPVZuschuss", "Zuschuss zur Pflegeversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.PrivPVZuschuss; }, A::Mitglied, M},
    {1, 38, "IDText", "Profilnummer", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.IDText; }, A::Halter},
    {1, 39, "SteuerfreiAllg", "steuerfrei im Monat", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiAllg; }, A::Mitglied, M},
    {1, 40, "SVBruttoAbw", "abweichendes SV-Brutto", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoAbw; }, A::Mitglied, M},
    {1, 41, "DVBeitrag", "Direktversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.DVBeitrag; }, A::Mitglied, M},
    {1, 42, "GeldwVorteil", "geldwerter Vorteil", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.GeldwVorteil; }, A::Mitglied, M},
    {1, 43, "DVVerzicht", "Direktversicherung durch Gehaltsverzicht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVVerzicht; }, A::Mitglied},
    {1, 44, "KiStPauschalSatz", "pauschaler Kirchensteuersatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KiStPauschalSatz; }, A::Mitglied, P},
    {1, 45, "NettoBeAbzug", "Netto-Be-/Abzug 1", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[0]; }, A::Mitglied, M, true},
    {1, 46, "NettoBeAbzug", "Netto-Be-/Abzug 2", 1, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[1]; }, A::Mitglied, M, true},
    {1, 47, "KiStPauschalPflicht", "pauschale Kirchensteuer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.KiStPauschalPflicht; }, A::Mitglied},
    {1, 48, "PauschalStAN", "Pauschalsteuer trägt der Arbeitnehmer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PauschalStAN; }, A::Mitglied},
    {1, 49, "SteuerfreiText", "Text zu steuerfrei", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.SteuerfreiText; }, A::Mitglied},
    {1, 50, "NettoAbzugText1", "Text zu Netto-Be-/Abzug 1", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText1; }, A::Mitglied},
    {1, 51, "NettoAbzugText2", "Text zu Netto-Be-/Abzug 2", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText2; }, A::Mitglied},
    {1, 52, "LandIndex", "Bundesland", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.LandIndex; }, A::Mitglied},
    {1, 53, "PrivKVImmer", "freiwillige oder private KV immer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PrivKVImmer; }, A::Mitglied},
    {1, 54, "MonatText", "Monatstext", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.MonatText; }, A::Halter},
    {1, 55, "DruckLetzteZeile", "letzte Berichtszeile", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.DruckLetzteZeile; }, A::Mitglied},
    {1, 56, "SVBruttoAbwAktiv", "abweichendes SV-Brutto gilt", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVBruttoAbwAktiv; }, A::Mitglied},
    {1, 57, "NettoAbzugText3", "Text zu Netto-Be-/Abzug 3", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.NettoAbzugText3; }, A::Mitglied},
    {1, 58, "NettoBeAbzug", "Netto-Be-/Abzug 3", 2, T::Single, [](ProfileRecord& p) -> void* { return &p.NettoBeAbzug[2]; }, A::Halter, M, true},
    {1, 59, "EZBetrag", "Einmalzahlung", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.EZBetrag; }, A::Mitglied, J},
    {1, 60, "JahrCode", "Berechnungsjahr", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.JahrCode; }, A::Halter},
    {1, 61, "SoliSatz", "Satz des Solidaritätszuschlags", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SoliSatz; }, A::Halter, P},
    {1, 62, "SVAutoModus", "Art der freiwilligen oder privaten Beiträge", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVAutoModus; }, A::Halter},
    {1, 63, "AnfSteuAktiv", "konstanter Eingangssteuersatz", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.AnfSteuAktiv; }, A::Halter},
    {1, 64, "SatzBG", "Beitragssatz Berufsgenossenschaft", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzBG; }, A::Mitglied, P},
    {1, 65, "SatzU1", "Umlagesatz U1", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzU1; }, A::Mitglied, P},
    {1, 66, "SatzU2", "Umlagesatz U2", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.SatzU2; }, A::Mitglied, P},
    {1, 67, "SVTageAnzahl", "SV-Tage", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.SVTageAnzahl; }, A::Mitglied},
    {1, 68, "SVBruttoBisherKV", "SV-Brutto bisher KV/PV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherKV; }, A::Mitglied, J},
    {1, 69, "SVBruttoBisherAV", "SV-Brutto bisher AV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherAV; }, A::Mitglied, J},
    {1, 70, "SVBruttoBisherRV", "SV-Brutto bisher RV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVBruttoBisherRV; }, A::Mitglied, J},
    {1, 71, "KVSatzVorjahr", "Krankenversicherungssatz im Dezember des Vorjahres", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KVSatzVorjahr; }, A::Mitglied, P},
    {1, 72, "SteuerBruttoBisher", "Steuer-Brutto bisher", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerBruttoBisher; }, A::Mitglied, J},
    {1, 73, "EinmalBisher", "Einmalzahlungen bisher", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.EinmalBisher; }, A::Mitglied, J},
    {1, 74, "RechenMonat", "Berechnungsmonat", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.RechenMonat; }, A::Mitglied},
    {1, 75, "MaerzKlausel", "Märzklausel", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MaerzKlausel; }, A::Mitglied},
    {1, 76, "EZModus", "Art der Einmalzahlung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.EZModus; }, A::Mitglied},
    {1, 77, "PauschalsteuerSatz", "Pauschalsteuersatz", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PauschalsteuerSatz; }, A::Halter},
    {1, 78, "AnfSteuSatz", "Eingangssteuersatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.AnfSteuSatz; }, A::Halter},
    {1, 79, "OhneSoliWert", "ohne Solidaritätszuschlag", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.OhneSoliWert; }, A::Halter},
    {1, 80, "KnappschaftVersichert", "Knappschaft", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.KnappschaftVersichert; }, A::Mitglied},
    {1, 81, "MiniJobSteuerArt", "Mini-Job: Steuer", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobSteuerArt; }, A::Mitglied},
    {1, 82, "MiniJobSVArt", "Mini-Job: Sozialversicherung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobSVArt; }, A::Mitglied},
    {1, 83, "MiniJobRVAufstockung", "Mini-Job: RV-Aufstockung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobRVAufstockung; }, A::Mitglied},
    {1, 84, "MiniJobOptionenAn", "Mini-Job: Optionen", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.MiniJobOptionenAn; }, A::Mitglied},
    {1, 85, "BBGGebietKV", "Rechtskreis der Grenzen KV/PV", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BBGGebietKV; }, A::Mitglied},
    {1, 86, "BBGGebietRV", "Rechtskreis der Grenzen RV/AV", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BBGGebietRV; }, A::Mitglied},
    {1, 87, "BAVArt", "Durchführungsweg BAV", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BAVArt; }, A::Mitglied},
    {1, 88, "DVBegrenzen", "Direktversicherung begrenzen", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVBegrenzen; }, A::Mitglied},
    {1, 89, "GleitzoneAn", "Übergangsbereich", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GleitzoneAn; }, A::Mitglied},
    {1, 90, "PVKinderStufe", "Kinder in der Pflegeversicherung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PVKinderStufe; }, A::Halter},
    {1, 91, "DVNeuesRecht", "Direktversicherung neues Recht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVNeuesRecht; }, A::Mitglied},
    {1, 92, "SteuerfreiBAV", "steuerfrei BAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiBAV; }, A::Mitglied, M},
    {1, 93, "SteuerfreiDV", "steuerfrei Direktversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SteuerfreiDV; }, A::Mitglied, M},
    {1, 94, "ZusageAb2005", "Zusage ab 2005", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.ZusageAb2005; }, A::Mitglied},
    {1, 95, "BAVNurSteuerfrei", "BAV nur steuerfrei", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BAVNurSteuerfrei; }, A::Mitglied},
    {1, 96, "DVNurSteuerfrei", "Direktversicherung nur steuerfrei", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.DVNurSteuerfrei; }, A::Mitglied},
    {1, 97, "SVfreiDV", "SV-frei Direktversicherung", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVfreiDV; }, A::Mitglied, M},
    {1, 98, "SVfreiBAV", "SV-frei BAV", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.SVfreiBAV; }, A::Mitglied, M},
    {1, 99, "", "Formatkennung", 0, T::Variant, [](ProfileRecord& p) -> void* { return &p.Formatmarke; }, A::Formatmarke},
    {2, 1, "VersorgBeginnIndex", "Beginn der Versorgungsbezüge", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.VersorgBeginnIndex; }, A::Mitglied},
    {2, 2, "GeburtsjahrIndex", "Geburtsjahr", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GeburtsjahrIndex; }, A::Mitglied},
    {2, 3, "VersorgSonderzahlung", "Versorgungs-Sonderzahlung", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.VersorgSonderzahlung; }, A::Mitglied, J},
    {2, 4, "VersorgBezugJan", "Versorgungsbezug Januar", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.VersorgBezugJan; }, A::Mitglied, M},
    {2, 5, "StaffelWandlung", "Staffel 1: Umwandlung", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[0]; }, A::Mitglied, M, true},
    {2, 6, "StaffelWandlung", "Staffel 2: Umwandlung", 1, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[1]; }, A::Mitglied, M, true},
    {2, 7, "StaffelWandlung", "Staffel 3: Umwandlung", 2, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelWandlung[2]; }, A::Mitglied, M, true},
    {2, 8, "StaffelZuschussMerk", "Staffel 1: AG-Zuschuss", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[0]; }, A::Mitglied, M, true},
    {2, 9, "StaffelZuschussMerk", "Staffel 1: AG-Zuschuss", 0, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerkNochmals; }, A::Mitglied, M, true},
    {2, 10, "StaffelZuschussMerk", "Staffel 2: AG-Zuschuss", 1, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[1]; }, A::Mitglied, M, true},
    {2, 11, "StaffelZuschussMerk", "Staffel 3: AG-Zuschuss", 2, T::Currency, [](ProfileRecord& p) -> void* { return &p.StaffelZuschussMerk[2]; }, A::Mitglied, M, true},
    {2, 12, "StaffelVWLAufloesen", "Staffel: VL auflösen", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.StaffelVWLAufloesen; }, A::Mitglied},
    {2, 13, "StaffelArt", "Staffel: Durchführungsweg", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.StaffelArt; }, A::Mitglied},
    {2, 14, "InsoUmlageWeg", "ohne Insolvenzgeldumlage", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.InsoUmlageWeg; }, A::Mitglied},
    {2, 15, "FaktorverfWert", "Faktor der Steuerklasse IV", 0, T::Double, [](ProfileRecord& p) -> void* { return &p.FaktorverfWert; }, A::Mitglied},
    {2, 16, "PrivKVAktiv", "privat krankenversichert", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.PrivKVAktiv; }, A::Mitglied},
    {2, 17, "PrivKVPVBeitrag", "Beitrag zur privaten Kranken- und Pflegeversicherung", 0, T::Double, [](ProfileRecord& p) -> void* { return &p.PrivKVPVBeitrag; }, A::Mitglied, M},
    {2, 18, "BeamtenSVfrei", "Beamte ohne Sozialversicherung", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.BeamtenSVfrei; }, A::Mitglied},
    {2, 19, "GleitAltRecht", "Übergangsbereich nach altem Recht", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.GleitAltRecht; }, A::Mitglied},
    {2, 20, "BeitrSatzKVZusatz", "Zusatzbeitragssatz", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.BeitrSatzKVZusatz; }, A::Halter, P},
    {2, 21, "StaffelUeberschrift", "Überschrift der Staffel", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.StaffelUeberschrift; }, A::Mitglied},
    {2, 22, "VergleichPerson", "Name im Vergleich", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.VergleichPerson; }, A::Mitglied},
    {2, 23, "UeberschriftMerken", "Überschriften merken", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.UeberschriftMerken; }, A::Mitglied},
    {2, 24, "VornachUeberschrift", "Überschrift des Vorher-Nachher-Vergleichs", 0, T::Text, [](ProfileRecord& p) -> void* { return &p.VornachUeberschrift; }, A::Mitglied},
    {2, 25, "KammerSatz", "Satz der Arbeitnehmerkammer", 0, T::Single, [](ProfileRecord& p) -> void* { return &p.KammerSatz; }, A::Halter, P},
    {2, 26, "AltersrentenBezug", "Altersrente", 0, T::Int16, [](ProfileRecord& p) -> void* { return &p.AltersrentenBezug; }, A::Mitglied},
    {2, 27, "ProfilReserveFeld", "Kammerbeitrag ab", 24, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[0]; }, A::Halter, M},
    {2, 28, "ProfilReserveFeld", "höchster Kammerbeitrag", 26, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[1]; }, A::Halter, M},
    {2, 29, "ProfilReserveFeld", "beitragspflichtiger Teil aus dem Stundenlohnrechner", 27, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[2]; }, A::Mitglied},
    {2, 30, "ProfilReserveFeld", "festgehaltene Angaben", 28, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[3]; }, A::Halter},
    {2, 31, "ProfilReserveFeld", "Angaben anderer Jahre", 29, T::Variant, [](ProfileRecord& p) -> void* { return &p.ProfilReserveFeld[4]; }, A::Mitglied},
};
// clang-format on

constexpr int kZeile1 = 99;
constexpr int kZeile2 = 31;
constexpr int kAeltesteAnzahl = 59;                                  // the oldest layout
constexpr double kBruttoHoechst = platform::kHoechsterMonatsbetrag;  // the gross box's end
// The health rate as the main window's bar holds it (0 to 30 % in tenths): line 1, item 17 and
// the rate a short-term employment set aside (item 30, "KV").
constexpr double kKVSatzHoechst = 30;
constexpr size_t kBruttoTextHoechst = 12;
constexpr float kKinderHoechst = 99.5f;
constexpr const char* kFremd = "kein Einkommens-Profil (unbekanntes Format)";
// A number other than 0 that its single or double holds as 0 ("1e-46"): the writer writes none.
constexpr const char* kZuKlein = "Wert zu klein: das Programm hält ihn als 0";

std::optional<platform::DecimalDigits> Zahl(std::string_view s, bool* zuGross);

// A number in the file's invariant form: "." as the point, no grouping, the type's
// significant digits, and no zero before the point of a number between -1 and 1. A single
// whose seven digits read back as another single gets the fewest more that read back as
// itself: the amount so far of 113.824,34 (the single 113824.34375) once went into the file as
// 113824.3 and came back as 113824.296875, and the reopened profile taxed a year's wage one
// euro lower than the window had.
std::string Zahltext(const Variant& wert) {
  const platform::Separators punkt{".", ""};
  std::string s = platform::PlainNumberText(wert, punkt);
  if (wert.kind() == Variant::Kind::Single) {
    const auto gelesen = Zahl(s, nullptr);
    if (!gelesen || platform::ToSingleIfInRange(*gelesen) != wert.AsSingle()) {
      s = platform::ExactNumberText(wert, punkt);
    }
  }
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

// Why an item or the file is refused, as the user is told.
struct Fehler {
  std::string text;
  bool zuGross = false;  // an amount beyond its box's limit
};

// A number as a refusal writes it: German separators, grouped, with the decimals it has
// ("99.999,99", "99,5", "-32.768").
std::string Grenztext(double wert) {
  const char* muster = std::trunc(wert) == wert ? "#,##0" : std::trunc(wert * 10) == wert * 10 ? "#,##0.0" : "#,##0.00";
  return platform::FormatNumber(Variant(wert), muster, platform::GermanSeparators());
}

// An amount in cents as a refusal writes it: "4.250,50".
std::string Centbetrag(int64_t cent) {
  return platform::FormatNumber(Variant(static_cast<double>(cent) / 100), "#,##0.00", platform::GermanSeparators());
}

std::string Ganzzahltext(size_t n) { return Zahltext(Variant(static_cast<int32_t>(n))); }

// The item at line `zeile`, number `nr` of the current layout (the older ones hold a prefix
// of its line 1).
const Profilposten& Posten(size_t zeile, size_t nr) { return kPosten[zeile == 1 ? nr - 1 : kZeile1 + nr - 1]; }

// Where an item stands and what it is: "Zeile 1, Posten 3 (Steuerklasse)"; beyond the items
// of the format only the place.
std::string Stelle(size_t zeile, size_t nr) {
  std::string ort = "Zeile " + Ganzzahltext(zeile) + ", Posten " + Ganzzahltext(nr);
  const bool bekannt = nr >= 1 && (zeile == 1 ? nr <= kZeile1 : zeile == 2 && nr <= kZeile2);
  if (bekannt) ort += " (" + std::string(Posten(zeile, nr).bezeichnung) + ")";
  return ort;
}

std::string Ort(const Profilposten& p) { return Stelle(static_cast<size_t>(p.zeile), static_cast<size_t>(p.nr)); }

Fehler Postenfehler(const Profilposten& p, const std::string& grund) { return {Ort(p) + ": " + grund}; }

// A value beyond those the item may hold.
Fehler Bereichsfehler(const Profilposten& p, double von, double bis) {
  return Postenfehler(p, "Wert außerhalb des zulässigen Bereichs (" + Grenztext(von) + " bis " + Grenztext(bis) + ")");
}

// What splitting the text into items found.
struct Zerlegung {
  Zeilen zeilen;
  std::optional<Fehler> fehler;  // why the text cannot be split into items, and where
  bool endetImPosten = false;    // the text ends inside a line, not after a line end
};

bool IstLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// The items of each line as the sequential reader takes them: an unquoted item ends at the
// next comma or line end, a quoted one at its closing quote (line breaks inside belong to
// it). Refused, naming the item, when a quote is never closed, text follows a closing quote
// or an item holds a zero byte (no text of the program does; a file whose end a crash
// filled with zeros does), and as soon as a line holds more items than any layout's line 1,
// so a file of commas ends there.
Zerlegung Zerlegen(std::string_view text) {
  Zerlegung z;
  std::vector<Roh> zeile;
  size_t i = 0;
  const size_t n = text.size();
  auto zeilenende = [&](size_t j) { return j >= n || text[j] == '\n' || text[j] == '\r'; };
  // The item being read is the next of its line.
  auto fehler = [&](const std::string& grund) {
    Zerlegung abgebrochen;
    abgebrochen.fehler = Fehler{Stelle(z.zeilen.size() + 1, zeile.size() + 1) + ": " + grund};
    return abgebrochen;
  };
  while (i < n) {
    while (i < n && IstLeerzeichen(text[i])) ++i;
    Roh item;
    if (i < n && text[i] == '"') {
      const size_t ende = text.find('"', i + 1);
      if (ende == std::string_view::npos) return fehler("Anführungszeichen nicht geschlossen");
      item.art = Roh::Art::Text;
      item.text = text.substr(i + 1, ende - i - 1);
      i = ende + 1;
      while (i < n && IstLeerzeichen(text[i])) ++i;
      if (!zeilenende(i) && text[i] != ',') return fehler("Text nach dem schließenden Anführungszeichen");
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
    if (item.text.find('\0') != std::string_view::npos) return fehler("unzulässiges Zeichen (Nullbyte)");
    zeile.push_back(item);
    if (zeile.size() > kZeile1) {
      Zerlegung abgebrochen;
      abgebrochen.fehler =
          Fehler{"Zeile " + Ganzzahltext(z.zeilen.size() + 1) + " hat mehr als " + Ganzzahltext(kZeile1) + " Posten"};
      return abgebrochen;
    }
    if (i < n && text[i] == ',') {
      ++i;
      if (zeilenende(i)) zeile.emplace_back();  // a comma just before the line end: one more empty item
      if (i < n && text[i] != '\r' && text[i] != '\n') continue;
    }
    // The line ends here: CR LF, LF or a lone CR, or the text ends inside it.
    z.endetImPosten = i >= n;
    z.zeilen.push_back(std::move(zeile));
    zeile.clear();
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
  }
  // Blank lines after the last one are no items.
  Zeilen& zeilen = z.zeilen;
  while (!zeilen.empty() && zeilen.back().size() == 1 && zeilen.back()[0].art == Roh::Art::Leer) {
    zeilen.pop_back();
    z.endetImPosten = false;
  }
  return z;
}

// A number as the sequential reader takes it: an optional sign, digits with at most one
// ".", a leading "." allowed (".5"), an optional exponent ("1E+07"); #TRUE# and #FALSE# are
// -1 and 0. A number whose exponent takes it beyond every range the reader knows ("1e999")
// is none either; `zuGross` tells it apart when it is not zero.
std::optional<platform::DecimalDigits> Zahl(std::string_view s, bool* zuGross = nullptr) {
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
  bool exponentNegativ = false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) exponentNegativ = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      if (exponent <= 400) exponent = exponent * 10 + (s[i] - '0');
    }
  }
  if (i != s.size()) return std::nullopt;
  if (exponent > 400) {
    const bool nichtNull = d.digits.find_first_not_of('0') != std::string::npos;
    if (zuGross != nullptr) *zuGross = !exponentNegativ && nichtNull;
    return std::nullopt;
  }
  if (exponentNegativ) exponent = -exponent;
  d.pointPos = stellenVorPunkt + exponent;
  return platform::Normalized(d);
}

// The refusal of an amount beyond the largest its box takes: the item, its name and the
// limit as the user writes it ("Zeile 1, Posten 58 (Netto-Be-/Abzug 3): Zahl zu groß,
// höchstens 99.999,99").
Fehler UeberGrenze(const Profilposten& p) {
  return {Ort(p) + ": Zahl zu groß, höchstens " + Grenztext(platform::Hoechstbetrag(*p.grenze)), true};
}

// Whether an item with a limit goes beyond it.
bool Zugross(const Profilposten& p, const platform::DecimalDigits& zahl) {
  return p.grenze && platform::Exceeds(zahl, platform::Hoechstbetrag(*p.grenze));
}

// The integer items that hold a check box's or a two-way choice's value: 0 or 1, as the
// settings dialog and the staffel store them. Another value would tick the box and still
// count as another in the computation (-1 in "ohne Insolvenzgeldumlage" doubles the levy).
constexpr std::string_view kHaekchen[] = {"Alter64",
                                          "SVPflicht",
                                          "DVVerzicht",
                                          "KiStPauschalPflicht",
                                          "PauschalStAN",
                                          "PrivKVImmer",
                                          "SVBruttoAbwAktiv",
                                          "DVBegrenzen",
                                          "DVNeuesRecht",
                                          "ZusageAb2005",
                                          "BAVNurSteuerfrei",
                                          "DVNurSteuerfrei",
                                          "StaffelVWLAufloesen",
                                          "InsoUmlageWeg",
                                          "PrivKVAktiv",
                                          "UeberschriftMerken",
                                          "AltersrentenBezug"};
// The switches the program keeps as true (-1) or false (0); a 1 counts as true as well.
constexpr std::string_view kSchalter[] = {"MaerzKlausel", "AnfSteuAktiv", "MiniJobOptionenAn", "GleitzoneAn",
                                          "MiniJobRVAufstockung"};

// The values an integer item may hold: the file's own ranges where they differ from the
// state's (a stored -1 counts as the East; the state lists hold six states in the East and
// eleven in the West; a report kind 0 counts as 1 in the print dialog; the hidden check box
// is 0 or 1), else those the state declares for its member, else a 16-bit integer's.
core::Wertebereich Dateibereich(const Profilposten& p, const ProfileRecord& r) {
  if (p.mitglied == "LandNeu") return {-1, 1};
  if (p.mitglied == "LandIndex") return {0, r.LandNeu != 0 ? 5 : 10};
  if (p.mitglied == "DruckBericht") return {0, 3};
  if (p.mitglied == "OhneSoliWert") return {0, 1};
  if (std::ranges::find(kHaekchen, p.mitglied) != std::end(kHaekchen)) return {0, 1};
  if (std::ranges::find(kSchalter, p.mitglied) != std::end(kSchalter)) return {-1, 1};
  // The one-off tab takes at most 30 days a month, 360 in a year (the previous year's under
  // the March clause).
  if (p.mitglied == "SVTageAnzahl") return {0, 360};
  // The code of the one-off tab's statements.
  if (p.mitglied == "ProfilReserve8") return {0, core::kEinmalangabenHoechst};
  // Civil servants free of social insurance are 2, everyone else 0.
  if (p.mitglied == "BeamtenSVfrei") return {0, 2};
  if (p.mitglied == "PauschalsteuerSatz") return {0, static_cast<int32_t>(platform::kHoechsterProzentsatz)};
  const core::Feld* feld = p.mitglied.empty() ? nullptr : core::FeldSuchen(p.mitglied);
  if (feld != nullptr && feld->bereich) return *feld->bereich;
  return {INT16_MIN, INT16_MAX};
}

// A rate held as text, as the start settings or the settings dialog gave it: in the user's
// form, so a German number ("1,6") or else one with a point ("1.6", ".5").
std::optional<platform::DecimalDigits> Satztext(std::string_view text) {
  if (auto zahl = platform::ParseLocaleNumber(text, platform::GermanSeparators())) return zahl;
  return platform::ParseLocaleNumber(text, platform::Separators{".", ""});
}

// Why an unquoted item is no number the reader takes. One beyond every range ("1e999",
// `zuGross` from the reading) is refused as too large, in the words of the item's limit or
// range where it has one.
Fehler KeineZahl(const Profilposten& p, bool zuGross, const ProfileRecord& r) {
  if (!zuGross) return Postenfehler(p, "keine Zahl");
  if (p.grenze) return UeberGrenze(p);
  if (p.typ == T::Int16) {
    const core::Wertebereich bereich = Dateibereich(p, r);
    return Bereichsfehler(p, bereich.von, bereich.bis);
  }
  return Postenfehler(p, "Zahl zu groß");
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
      const auto zahl = Satztext(roh.text);
      // A rate's box takes a number only ("abc" would count as 0 in every computation); an
      // empty text is no rate, as an empty item is none.
      if (!zahl && p.grenze && roh.text.find_first_not_of(" \t") != std::string_view::npos) {
        return Postenfehler(p, "keine Zahl");
      }
      if (zahl && Zugross(p, *zahl)) return UeberGrenze(p);
      v = Variant(std::string(roh.text));
    } else {
      bool zuGross = false;
      const auto zahl = Zahl(roh.text, &zuGross);
      if (!zahl) return KeineZahl(p, zuGross, r);
      if (Zugross(p, *zahl)) return UeberGrenze(p);
      // Beyond the double range (1e309) the item is damaged like any other bad item.
      const std::optional<double> gelesen = platform::ToDoubleIfInRange(*zahl);
      if (!gelesen) return Postenfehler(p, "Zahl zu groß");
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
  if (roh.art == Roh::Art::Text) return Postenfehler(p, "Text statt Zahl");
  if (roh.art == Roh::Art::Wert) {
    bool zuGross = false;
    const auto gelesen = Zahl(roh.text, &zuGross);
    if (!gelesen) return KeineZahl(p, zuGross, r);
    zahl = *gelesen;
  }
  // A whole-number item holds what a check box, a choice or a count wrote: a fraction came
  // from no window and would be rounded into another choice (0,5 in the one-off tab's code
  // drops its untick, a month of 7,6 opens August).
  // (The flat wage-tax rate names the rates it may hold instead.)
  if (p.typ == T::Int16 && static_cast<int>(zahl.digits.size()) > zahl.pointPos && &p != &Posten(1, 77)) {
    return Postenfehler(p, "keine ganze Zahl");
  }
  // An amount goes no further than the box it fills takes it when typed: a larger one, written
  // by hand, by another program or by a version whose box took more, would be refused by
  // that box and could overflow the computation.
  if (Zugross(p, zahl)) return UeberGrenze(p);
  try {
    // No other number goes beyond the largest amount any box takes (an amount of a year).
    if (p.typ != T::Int16 && std::abs(platform::ToDouble(zahl)) > platform::kHoechsterJahresbetrag) {
      return Postenfehler(p, "Zahl zu groß");
    }
    switch (p.typ) {
      case T::Int16:
        *static_cast<int16_t*>(ziel) = platform::ToInt16(platform::ToDouble(zahl));
        break;
      case T::Single: {
        const float wert = platform::ToSingle(zahl);
        if (!std::isfinite(wert)) return Postenfehler(p, "Zahl zu groß");
        // The writer writes a single other than 0 as a number that reads back as itself: one
        // the single holds as 0 came from no window and would turn a rate into a switch.
        if (wert == 0 && !zahl.IsZero()) return Postenfehler(p, kZuKlein);
        *static_cast<float*>(ziel) = wert;
        break;
      }
      case T::Double:
        *static_cast<double*>(ziel) = platform::ToDouble(zahl);
        if (*static_cast<double*>(ziel) == 0 && !zahl.IsZero()) {
          return Postenfehler(p, kZuKlein);
        }
        break;
      case T::Currency:
        if (std::abs(platform::ToDouble(zahl)) >= 9.2e14) return Postenfehler(p, "Zahl zu groß");
        *static_cast<Currency*>(ziel) = platform::ToCurrency(zahl);
        break;
      default:
        break;
    }
  } catch (const platform::NumericOverflow&) {
    if (p.typ == T::Int16) {
      const core::Wertebereich bereich = Dateibereich(p, r);
      return Bereichsfehler(p, bereich.von, bereich.bis);
    }
    return Postenfehler(p, "Zahl zu groß");
  }
  return std::nullopt;
}

// The rates the church-tax tab offers: liable at 8 or 9 %, or not at all; no cap, or a cap
// of 3, 3,5 or 4 % of the taxable income.
constexpr float kKirchensteuersaetze[] = {0.0f, 8.0f, 9.0f};
constexpr float kKappungssaetze[] = {0.0f, 3.0f, 3.5f, 4.0f};

// A rate that is none of a tab's choices (a church tax of 50 % once charged 171,25 on 3.000).
template <size_t N>
std::optional<Fehler> Auswahl(const Profilposten& p, float wert, const float (&saetze)[N], const char* wahl) {
  if (std::ranges::find(saetze, wert) != std::end(saetze)) return std::nullopt;
  return Postenfehler(p, std::string("kein wählbarer Satz (") + wahl + ")");
}

// An amount or rate item's value, for its sign: a rate held as text as the German number it
// is (Einlesen has let only numbers through); an empty one counts as 0.
double Betragswert(T typ, const void* wert) {
  switch (typ) {
    case T::Single:
      return *static_cast<const float*>(wert);
    case T::Double:
      return *static_cast<const double*>(wert);
    case T::Currency:
      return static_cast<const Currency*>(wert)->ToDouble();
    case T::Variant: {
      const Variant& v = *static_cast<const Variant*>(wert);
      if (v.IsEmpty()) return 0;
      if (!v.IsText()) return v.ToDouble();
      const auto zahl = Satztext(v.AsText());
      return zahl ? platform::ToDoubleIfInRange(*zahl).value_or(0) : 0;
    }
    default:
      return 0;
  }
}

std::optional<Fehler> Bereich(const Profilposten& p, double wert, double von, double bis) {
  if (wert >= von && wert <= bis) return std::nullopt;
  return Bereichsfehler(p, von, bis);
}

// The items that select a control or a list entry, the gross and the child allowances,
// checked against what the program can show. Only the items the layout holds are checked;
// the others keep the start values.
std::optional<Fehler> Pruefen(const ProfileRecord& r, int zeile1, bool zeile2, std::string_view bruttoText) {
  if (bruttoText.size() > kBruttoTextHoechst) {
    return Postenfehler(Posten(1, 1), "länger als " + Ganzzahltext(kBruttoTextHoechst) + " Zeichen");
  }
  if (auto f = Bereich(Posten(1, 1), r.BruttoMonat.ToDouble(), 0, kBruttoHoechst)) return f;
  if (auto f = Bereich(Posten(1, 2), r.KfbZahl, 0, kKinderHoechst)) return f;
  if (std::trunc(r.KfbZahl * 2) != r.KfbZahl * 2) return Postenfehler(Posten(1, 2), "nicht in Schritten von 0,5");
  // Rates and factors the main window's own boxes and bars would refuse or could not hold:
  // the health-rate bar holds 0 to 30 % in tenths, the extra rate is at most 3 %, the factor
  // of class IV at most 1, the constant entry rate a fraction.
  if (auto f = Bereich(Posten(1, 17), r.BeitrSatzKV, 0, kKVSatzHoechst)) return f;
  if (zeile1 >= 78) {
    if (auto f = Bereich(Posten(1, 78), r.AnfSteuSatz, 0, 1)) return f;
  }
  if (zeile2) {
    if (auto f = Bereich(Posten(2, 20), r.BeitrSatzKVZusatz, 0, core::kZusatzbeitragMax)) return f;
    if (auto f = Bereich(Posten(2, 15), r.FaktorverfWert, 0, 1)) return f;
  }
  // The typed values of the other year, where the one-off tab's code names one.
  if (r.ProfilReserve8 >= 0 && r.ProfilReserve8 <= core::kEinmalangabenHoechst &&
      core::EinmalangabenMitAnderemJahr(r.ProfilReserve8) && !core::AndereJahreswerteLesen(r.ProfilReserve24)) {
    return Postenfehler(Posten(1, 24), "keine Werte „KV;AV;RV;Tage“");
  }
  // The church tax's rate and cap as the church-tax tab offers them.
  if (auto f = Auswahl(Posten(1, 4), r.KiStSatz, kKirchensteuersaetze, "0 %, 8 % oder 9 %")) return f;
  if (auto f = Auswahl(Posten(1, 5), r.KiStKappSatz, kKappungssaetze, "0 %, 3 %, 3,5 % oder 4 %")) return f;
  // Every integer item within the values it may hold, every amount and rate at least 0
  // where its box takes no sign.
  for (const Profilposten& p : kPosten) {
    if (p.art == A::Verworfen) continue;
    if (p.zeile == 1 ? p.nr > zeile1 : !zeile2) continue;
    const void* wert = p.adresse(const_cast<ProfileRecord&>(r));
    if (p.typ == T::Int16) {
      const core::Wertebereich bereich = Dateibereich(p, r);
      if (!bereich.Enthaelt(*static_cast<const int16_t*>(wert))) return Bereichsfehler(p, bereich.von, bereich.bis);
    } else if (p.grenze && !p.mitVorzeichen && Betragswert(p.typ, wert) < 0) {
      return Bereichsfehler(p, 0, platform::Hoechstbetrag(*p.grenze));
    }
  }
  return std::nullopt;
}

// The flat wage-tax rates a window writes: 25 % with the tick of a short-term employment, the
// direct insurance's flat rate of the year (15 % up to 1995, 20 % from 1996), 20 % under its
// old law and none under the new one. Judged on the decimal as written, so 25,4 is no 25.
std::optional<Fehler> PauschalsatzPruefen(const ProfileRecord& r, const Roh& roh) {
  const int16_t jahressatz =
      core::TabellenImMonat(1).JahrPauschalSatz[static_cast<size_t>(core::Jahrestabellen::JahrIndex(r.JahrCode))];
  std::vector<int16_t> saetze = {0, jahressatz, 20, 25};
  std::ranges::sort(saetze);
  saetze.erase(std::unique(saetze.begin(), saetze.end()), saetze.end());
  const auto zahl = roh.art == Roh::Art::Wert ? Zahl(roh.text) : std::optional<platform::DecimalDigits>{};
  const platform::DecimalDigits geschrieben = zahl.value_or(platform::DecimalDigits{});
  for (const int16_t satz : saetze) {
    if (geschrieben == platform::DigitsOf(int64_t{satz})) return std::nullopt;
  }
  std::string wahl;
  for (size_t i = 0; i < saetze.size(); ++i) {
    if (i > 0) wahl += i + 1 == saetze.size() ? " oder " : ", ";
    wahl += Ganzzahltext(static_cast<size_t>(saetze[i])) + " %";
  }
  return Postenfehler(Posten(1, 77), "kein wählbarer Satz (" + wahl + ")");
}

// Line 2, items 27 and 28: the chamber levy's start and maximum as the settings dialog's boxes
// took them, or nothing where the start settings' apply.
std::optional<Fehler> KammergrenzenPruefen(const ProfileRecord& r) {
  for (size_t i : {size_t{0}, size_t{1}}) {
    if (r.ProfilReserveFeld[i].IsText()) return Postenfehler(Posten(2, 27 + i), "Text statt Zahl");
  }
  return std::nullopt;
}

// Line 2, item 29: the part of the hourly calculator's tax-free amount that stays liable to
// contributions, a number from 0 up to the profile's tax-free pay (item 39) as its single
// shows it, or nothing.
std::optional<Fehler> StundenpflichtteilPruefen(const ProfileRecord& r) {
  const Profilposten& p = Posten(2, 29);
  const Variant& teil = r.ProfilReserveFeld[2];
  if (teil.IsEmpty()) return std::nullopt;
  if (teil.IsText()) return Postenfehler(p, "Text statt Zahl");
  return Bereich(p, teil.ToDouble(), 0, platform::ToDouble(platform::DigitsOf(r.SteuerfreiAllg)));
}

// Line 2, item 31: the statements made for other years, as the writer writes them, or nothing;
// a refusal quotes the entry at fault.
std::optional<Fehler> AngabenDerJahrePruefen(const ProfileRecord& r) {
  const Profilposten& p = Posten(2, 31);
  const Variant& angaben = r.ProfilReserveFeld[kAngabenDerJahrePosten];
  if (angaben.IsEmpty()) return std::nullopt;
  if (!angaben.IsText()) return Postenfehler(p, "Zahl statt Text");
  std::string eintrag, grund;
  if (core::AngabenDerJahreLesen(angaben.AsText(), &eintrag, &grund)) return std::nullopt;
  // Two blanks in a row, or one at either end, leave an entry of nothing, as ";;" does in item 30.
  if (eintrag.empty()) return Postenfehler(p, "leerer Eintrag");
  if (!grund.empty()) return Postenfehler(p, "Eintrag „" + eintrag + "“: " + grund);
  return Postenfehler(p, "Eintrag „" + eintrag + "“ ist keine Angabe wie „2005:K13.3“, „2020:D14.9“ oder „2023:A“");
}

// Line 2, item 30: nothing, or the statements as the writer writes them; a gross typed in the
// other currency only where it converts to the file's gross. A refusal quotes the entry at
// fault.
std::optional<Fehler> ZusatzangabenPruefen(const ProfileRecord& r) {
  const Profilposten& p = Posten(2, 30);
  const Variant& wert = r.ProfilReserveFeld[3];
  if (wert.IsEmpty() || (wert.IsText() && wert.AsText().empty())) return std::nullopt;
  if (!wert.IsText()) return Postenfehler(p, "Zahl statt Text");
  const Zusatzlesung lesung = ZusatzangabenEinlesen(wert.AsText());
  if (!lesung.angaben) return Postenfehler(p, lesung.fehler);
  const Zusatzangaben& z = *lesung.angaben;
  const std::string jahr = std::to_string(core::Kalenderjahr(r.JahrCode));
  // The care switch is stated here only where the file's care rate cannot state it: from 1995
  // a rate of 0 (item 16) is care switched off, and an entry beside it would switch off a care
  // the file's rate has on.
  if (z.pflegeAus && core::MitPflegeversicherung(r.JahrCode)) {
    return Postenfehler(p, "Eintrag „PV=0“: nur in einem Jahr vor 1995; " + jahr +
                               " schaltet die Pflegeversicherung mit dem Beitragssatz (Zeile 1, Posten 16) ab");
  }
  const bool dmJahr = r.JahrCode < core::JC(2002);
  // The file's currencies by name: the refusal comes before any state whose euro word it
  // could take.
  const auto waehrung = [](bool inDM) { return std::string(inDM ? "DM" : "Euro"); };
  const auto betrag = [&waehrung](int64_t cent, bool inDM) { return Centbetrag(cent) + " " + waehrung(inDM); };
  // Every other amount typed in the other currency converts to its item, as the gross below.
  // An entry of a part the program derives (older versions wrote them after a crossing) states
  // nothing: the part is derived again when the file is opened, whatever the entry says.
  for (const auto& [name, b] : z.betraege) {
    if (core::BetragAbgeleitet(name, r.SVAutoModus)) continue;
    const Profilposten& posten = *UmgerechneterPosten(name);
    const std::string eintrag = "Eintrag „" + lesung.betragseintraege.at(name) + "“: ";
    if (b.dm == dmJahr) {
      return Postenfehler(
          p, eintrag + std::string(posten.bezeichnung) + " des Jahres " + jahr + " steht selbst in " + waehrung(b.dm));
    }
    const int64_t umgerechnet = GetipptUmgerechnetCent(b);
    const int64_t datei = PostenCent(r, posten);
    if (umgerechnet != datei) {
      return Postenfehler(p, eintrag + "gehört nicht zu " + std::string(posten.bezeichnung) + " " +
                                 betrag(datei, !b.dm) + " (" + betrag(b.cent, b.dm) + " sind " +
                                 betrag(umgerechnet, !b.dm) + ")");
    }
  }
  if (!z.bruttoDMCent && !z.bruttoEuroCent) return std::nullopt;
  const bool dm = z.bruttoDMCent.has_value();
  const std::string eintrag = "Eintrag „" + lesung.waehrungseintrag + "“: ";
  if (dm == dmJahr) {
    return Postenfehler(p, eintrag + "der Bruttolohn des Jahres " + jahr + " steht selbst in " + waehrung(dm));
  }
  // A gross of 0 typed in the other currency (which earlier versions wrote beside a gross of 0)
  // states nothing: it converts to the file's gross of 0 and is checked as any other.
  const int64_t getippt = dm ? *z.bruttoDMCent : *z.bruttoEuroCent;
  const int64_t umgerechnet = core::BruttoCentUmgerechnet(getippt, dm);
  if (umgerechnet == platform::Cents(r.BruttoMonat)) return std::nullopt;
  return Postenfehler(p, eintrag + "gehört nicht zum Bruttolohn " + betrag(platform::Cents(r.BruttoMonat), !dm) + " (" +
                             betrag(getippt, dm) + " sind " + betrag(umgerechnet, !dm) + ")");
}

Profillesung Abgelehnt(Ablehnung ablehnung, std::string fehler) {
  Profillesung l;
  l.ablehnung = ablehnung;
  l.fehler = std::move(fehler);
  return l;
}

// Whether the text begins as a profile does: with an unquoted number or an empty item.
bool BeginntWieEinProfil(std::string_view text) {
  size_t ende = 0;
  while (ende < text.size() && text[ende] != ',' && text[ende] != '\r' && text[ende] != '\n') ++ende;
  std::string_view erster = text.substr(0, ende);
  while (!erster.empty() && IstLeerzeichen(erster.front())) erster.remove_prefix(1);
  while (!erster.empty() && IstLeerzeichen(erster.back())) erster.remove_suffix(1);
  bool zuGross = false;
  return erster.empty() || Zahl(erster, &zuGross) || zuGross;
}

// Whether the bytes are UTF-16 text: its byte-order mark, or a zero in every other byte of
// the first ones, as ASCII text has in UTF-16.
bool IstUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  const size_t n = std::min<size_t>(bytes.size(), 64) & ~size_t{1};
  if (n < 4) return false;
  bool klein = true, gross = true;
  for (size_t i = 0; i < n; i += 2) {
    klein = klein && bytes[i] != '\0' && bytes[i + 1] == '\0';
    gross = gross && bytes[i] == '\0' && bytes[i + 1] != '\0';
  }
  return klein || gross;
}

// Why the items of a file fit no layout: its end comes too early, or a line holds the wrong
// number of them.
std::string Postenzahlfehler(const Zerlegung& z) {
  const Zeilen& zeilen = z.zeilen;
  const size_t soll = kZeile1 + kZeile2;
  size_t gesamt = 0;
  for (const auto& zeile : zeilen) gesamt += zeile.size();
  const std::string vorzeitig =
      "Datei endet vorzeitig: " + Ganzzahltext(gesamt) + " von " + Ganzzahltext(soll) + " Posten";
  if (zeilen.size() > 2) return "Datei hat " + Ganzzahltext(zeilen.size()) + " Zeilen statt 2";
  const size_t erste = zeilen[0].size();
  if (erste < kZeile1) {
    if (zeilen.size() == 1 && z.endetImPosten) return vorzeitig;
    return "Zeile 1 hat " + Ganzzahltext(erste) + " Posten statt " + Ganzzahltext(kZeile1) +
           (zeilen.size() == 1 ? " (ältere Formate: 89, 80 oder 59)" : "");
  }
  if (zeilen.size() == 1 || (zeilen[1].size() < kZeile2 && z.endetImPosten)) return vorzeitig;
  return "Zeile 2 hat " + Ganzzahltext(zeilen[1].size()) + " Posten statt " + Ganzzahltext(kZeile2);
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

namespace {

template <class X>
void Zuweisen(void* ziel, const void* quelle) {
  *static_cast<X*>(ziel) = *static_cast<const X*>(quelle);
}

}  // namespace

void PostenKopieren(const core::Feldtyp typ, void* ziel, const void* quelle) {
  switch (typ) {
    case T::Int16:
      return Zuweisen<int16_t>(ziel, quelle);
    case T::Int32:
      return Zuweisen<int32_t>(ziel, quelle);
    case T::Single:
      return Zuweisen<float>(ziel, quelle);
    case T::Double:
      return Zuweisen<double>(ziel, quelle);
    case T::Currency:
      return Zuweisen<Currency>(ziel, quelle);
    case T::Variant:
      return Zuweisen<Variant>(ziel, quelle);
    case T::Text:
      return Zuweisen<std::string>(ziel, quelle);
  }
}

void* Zustandsadresse(core::Rechenstand& rs, const Profilposten& p) {
  if (p.mitglied.empty()) return nullptr;
  const core::Feld* feld = core::FeldSuchen(p.mitglied);
  return feld != nullptr && p.element < feld->anzahl ? feld->adresse(rs, p.element) : nullptr;
}

ProfileRecord Mitgliedsposten(core::Rechenstand& rs) {
  ProfileRecord r;
  for (const Profilposten& p : kPosten) {
    if (const void* quelle = Zustandsadresse(rs, p)) PostenKopieren(p.typ, p.adresse(r), quelle);
  }
  return r;
}

namespace {

constexpr std::string_view kSchluesselKV = "KV", kSchluesselKVZ = "KVZ", kSchluesselDM = "DM", kSchluesselEuro = "EUR";
constexpr std::string_view kSchluesselPV = "PV";
constexpr std::string_view kSchluesselKiSt = "KiStF", kSchluesselKiStPauschal = "KiStPF", kSchluesselKammer = "KamF";

std::string Centtext(int64_t cent) { return Zahltext(Variant(platform::Currency::FromRaw(cent * 100))); }

// The key of an amount typed in the other currency: the currency, ":" and the item's member.
std::string Betragsschluessel(bool dm, std::string_view name) {
  return std::string(dm ? kSchluesselDM : kSchluesselEuro) + ":" + std::string(name);
}

}  // namespace

namespace {

// The converted amounts a reserved item holds, not an item of their member's name: the chamber
// levy's start and maximum.
struct GehaltenerBetrag {
  std::string_view name;
  int16_t zeile, nr;
};
constexpr GehaltenerBetrag kGehalteneBetraege[] = {{"KammerAb", 2, 27}, {"KammerMax", 2, 28}};

}  // namespace

const Profilposten* UmgerechneterPosten(std::string_view name) {
  const auto betraege = core::UmgerechneteBetraege();
  if (std::ranges::find(betraege, name) == betraege.end()) return nullptr;
  for (const GehaltenerBetrag& g : kGehalteneBetraege) {
    if (g.name == name) return &Posten(g.zeile, g.nr);
  }
  // An element of an array member is the item of that element (the net additions 1 to 3 are
  // items 45, 46 and 58).
  const core::BetragsMitglied m = core::MitgliedDesBetrags(name);
  for (const Profilposten& p : kPosten) {
    if (p.mitglied == m.mitglied && p.element == m.element && p.grenze) return &p;
  }
  return nullptr;
}

int64_t PostenCent(const ProfileRecord& r, const Profilposten& p) {
  return std::llround(Betragswert(p.typ, p.adresse(const_cast<ProfileRecord&>(r))) * 100.0);
}

int64_t GetipptUmgerechnetCent(GetipptInAndererWaehrung b) { return core::BruttoCentUmgerechnet(b.cent, b.dm); }

std::string ZusatzangabenText(const Zusatzangaben& z) {
  std::string text;
  const auto eintrag = [&text](std::string_view schluessel, const std::string& zahl) {
    if (!text.empty()) text += ';';
    text += std::string(schluessel) + "=" + zahl;
  };
  if (z.kvSatzMerk) eintrag(kSchluesselKV, Zahltext(Variant(*z.kvSatzMerk)));
  if (z.kvZusatzMerk) eintrag(kSchluesselKVZ, Zahltext(Variant(*z.kvZusatzMerk)));
  if (z.pflegeAus) eintrag(kSchluesselPV, "0");
  if (z.bruttoDMCent) eintrag(kSchluesselDM, Centtext(*z.bruttoDMCent));
  if (z.bruttoEuroCent) eintrag(kSchluesselEuro, Centtext(*z.bruttoEuroCent));
  if (z.kiStSatzFuellung) eintrag(kSchluesselKiSt, Zahltext(Variant(*z.kiStSatzFuellung)));
  if (z.kiStPauschalFuellung) eintrag(kSchluesselKiStPauschal, Zahltext(Variant(*z.kiStPauschalFuellung)));
  if (z.kammerFuellung) eintrag(kSchluesselKammer, Zahltext(Variant(*z.kammerFuellung)));
  for (const auto& [name, b] : z.betraege) eintrag(Betragsschluessel(b.dm, name), Centtext(b.cent));
  return text;
}

namespace {

// The values an entry of item 30 may hold: those of the item or control it stands beside, so
// that the writer writes no entry the reader refuses and the reader takes none that no control
// gives. A rate set aside is above 0 (0 sets nothing aside), a fill from 0 (no chamber fills 0),
// a gross typed in the other currency within the gross box's range, in whole cents.
struct Zusatzbereich {
  double von;
  bool ueberVon;  // strictly above `von`
  double bis;
  bool mitVorzeichen = false;  // also from -`bis` to -`von`
  std::string Text() const {
    const std::string positiv = std::string(ueberVon ? "über " : "") + Grenztext(von) + " bis " + Grenztext(bis);
    return mitVorzeichen ? Grenztext(-bis) + " bis " + Grenztext(-von) + " oder " + positiv : positiv;
  }
  bool Enthaelt(double wert) const {
    const double b = mitVorzeichen && wert < 0 ? -wert : wert;
    return (ueberVon ? b > von : b >= von) && b <= bis;
  }
};
constexpr Zusatzbereich kKVSatzBereich{0, true, kKVSatzHoechst};                      // line 1, item 17
constexpr Zusatzbereich kKVZusatzBereich{0, true, core::kZusatzbeitragMax};           // line 2, item 20
constexpr Zusatzbereich kFuellungBereich{0, false, platform::kHoechsterProzentsatz};  // a rate in per cent
constexpr Zusatzbereich kBruttoBereich{0, false, kBruttoHoechst};                     // line 1, item 1

// An amount typed in the other currency: within its item's box, in magnitude at least a cent
// (an amount of 0 is 0 in either currency and states nothing), below 0 where the box takes it.
Zusatzbereich Betragsbereich(const Profilposten& p) {
  return {0.01, false, platform::Hoechstbetrag(*p.grenze), p.mitVorzeichen};
}

// Two decimals at most: whole cents.
bool InCent(const platform::DecimalDigits& zahl) { return static_cast<int>(zahl.digits.size()) - zahl.pointPos <= 2; }

// An entry "DM:Mitglied=Zahl" or "EUR:Mitglied=Zahl" into `z`; why it is refused, or nothing;
// nothing to say (an empty optional in `erkannt`) where the key is no amount key.
std::optional<std::string> BetragseintragLesen(std::string_view schluessel, std::string_view zahltext, Zusatzangaben& z,
                                               bool& erkannt) {
  const size_t doppelpunkt = schluessel.find(':');
  erkannt = false;
  if (doppelpunkt == std::string_view::npos) return std::nullopt;
  const std::string_view waehrung = schluessel.substr(0, doppelpunkt);
  const std::string_view name = schluessel.substr(doppelpunkt + 1);
  const Profilposten* p = UmgerechneterPosten(name);
  if ((waehrung != kSchluesselDM && waehrung != kSchluesselEuro) || p == nullptr) return std::nullopt;
  erkannt = true;
  if (z.betraege.contains(name)) return std::string("doppelt");
  const Zusatzbereich bereich = Betragsbereich(*p);
  bool zuGross = false;
  const auto zahl = Zahl(zahltext, &zuGross);
  if (!zahl && !zuGross) return std::string("keine Zahl");
  std::optional<double> wert = zahl ? platform::ToDoubleIfInRange(*zahl) : std::nullopt;
  if (wert && zahl->negative && *wert > 0) wert = -*wert;
  if (!wert || !bereich.Enthaelt(*wert)) return "Wert außerhalb des zulässigen Bereichs (" + bereich.Text() + ")";
  if (!InCent(*zahl)) return std::string("mehr als zwei Nachkommastellen");
  z.betraege[std::string(name)] = {waehrung == kSchluesselDM, std::llround(*wert * 100.0)};
  return std::nullopt;
}

// One entry "Schlüssel=Zahl" of item 30 into `z`; why it is refused, or nothing. The number is
// judged on its decimal digits, so one beyond every range ("1e309") is refused like any other,
// and a rate on the single it is held as, so that one the single cannot hold above 0 ("1e-46")
// is refused as too small instead of being held as 0.
std::optional<std::string> ZusatzeintragLesen(std::string_view eintrag, Zusatzangaben& z) {
  const size_t gleich = eintrag.find('=');
  const std::string_view schluessel = eintrag.substr(0, gleich);
  std::optional<float>* satz = schluessel == kSchluesselKV             ? &z.kvSatzMerk
                               : schluessel == kSchluesselKVZ          ? &z.kvZusatzMerk
                               : schluessel == kSchluesselKiSt         ? &z.kiStSatzFuellung
                               : schluessel == kSchluesselKiStPauschal ? &z.kiStPauschalFuellung
                               : schluessel == kSchluesselKammer       ? &z.kammerFuellung
                                                                       : nullptr;
  std::optional<int64_t>* cent = schluessel == kSchluesselDM     ? &z.bruttoDMCent
                                 : schluessel == kSchluesselEuro ? &z.bruttoEuroCent
                                                                 : nullptr;
  if (gleich != std::string_view::npos) {
    bool erkannt = false;
    auto grund = BetragseintragLesen(schluessel, eintrag.substr(gleich + 1), z, erkannt);
    if (erkannt) return grund;
  }
  if (gleich != std::string_view::npos && schluessel == kSchluesselPV) {
    // Care switched off in a year before care insurance: the only statement is 0.
    if (z.pflegeAus) return std::string("doppelt");
    if (eintrag.substr(gleich + 1) != "0") return std::string("Wert außerhalb des zulässigen Bereichs (nur 0)");
    z.pflegeAus = true;
    return std::nullopt;
  }
  if (gleich == std::string_view::npos || (satz == nullptr && cent == nullptr)) {
    return std::string(
        "unbekannt (erwartet KV=…, KVZ=…, PV=0, DM=…, EUR=…, KiStF=…, KiStPF=…, KamF=…, DM:Posten=… oder "
        "EUR:Posten=…)");
  }
  if (satz != nullptr ? satz->has_value() : cent->has_value()) return std::string("doppelt");
  const Zusatzbereich bereich = schluessel == kSchluesselKV    ? kKVSatzBereich
                                : schluessel == kSchluesselKVZ ? kKVZusatzBereich
                                : satz != nullptr              ? kFuellungBereich
                                                               : kBruttoBereich;
  bool zuGross = false;
  const auto zahl = Zahl(eintrag.substr(gleich + 1), &zuGross);
  if (!zahl && !zuGross) return std::string("keine Zahl");
  const std::optional<double> wert = zahl && !zahl->negative ? platform::ToDoubleIfInRange(*zahl) : std::nullopt;
  if (!wert || !bereich.Enthaelt(*wert)) return "Wert außerhalb des zulässigen Bereichs (" + bereich.Text() + ")";
  if (satz != nullptr) {
    const std::optional<float> gehalten = platform::ToSingleIfInRange(*zahl);
    if (!gehalten || (*gehalten == 0 && !zahl->IsZero())) {
      return std::string(kZuKlein);
    }
    *satz = *gehalten;
    return std::nullopt;
  }
  // value = 0.d1d2... x 10^pointPos without trailing zeros: whole cents hold two decimals at most.
  if (static_cast<int>(zahl->digits.size()) - zahl->pointPos > 2) return std::string("mehr als zwei Nachkommastellen");
  *cent = std::llround(*wert * 100.0);
  if (z.bruttoDMCent && z.bruttoEuroCent) return std::string("DM und EUR zugleich");
  return std::nullopt;
}

}  // namespace

Zusatzlesung ZusatzangabenEinlesen(std::string_view text) {
  Zusatzangaben z;
  Zusatzlesung lesung;
  if (text.empty()) {
    lesung.fehler = "keine Angaben";
    return lesung;
  }
  for (size_t anfang = 0; anfang <= text.size();) {
    const size_t ende = std::min(text.find(';', anfang), text.size());
    const std::string_view eintrag = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (eintrag.empty()) {
      lesung.fehler = "leerer Eintrag";
      return lesung;
    }
    if (const auto grund = ZusatzeintragLesen(eintrag, z)) {
      lesung.fehler = "Eintrag „" + std::string(eintrag) + "“: " + *grund;
      return lesung;
    }
    const std::string_view schluessel = eintrag.substr(0, eintrag.find('='));
    if (schluessel == kSchluesselDM || schluessel == kSchluesselEuro) {
      lesung.waehrungseintrag = eintrag;
    } else if (const size_t doppelpunkt = schluessel.find(':'); doppelpunkt != std::string_view::npos) {
      lesung.betragseintraege[std::string(schluessel.substr(doppelpunkt + 1))] = eintrag;
    }
  }
  lesung.angaben = z;
  return lesung;
}

std::optional<Zusatzangaben> ZusatzangabenLesen(std::string_view text) { return ZusatzangabenEinlesen(text).angaben; }

Zusatzangaben ZusatzangabenDes(const ProfileRecord& r) {
  const Variant& wert = r.ProfilReserveFeld[3];
  if (!wert.IsText()) return {};
  return ZusatzangabenLesen(wert.AsText()).value_or(Zusatzangaben{});
}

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
  if (bytes.empty()) return Abgelehnt(Ablehnung::Fremd, "Datei ist leer");
  // A profile saved again by an editor in UTF-16: its items are there, but not in any form
  // the program reads.
  if (IstUtf16(bytes)) {
    return Abgelehnt(Ablehnung::Beschaedigt, "Datei ist nicht in Windows-1252 oder UTF-8 kodiert (UTF-16)");
  }
  const std::string text = platform::DecodeFileText(bytes);
  const Zerlegung zerlegt = Zerlegen(text);
  if (!zerlegt.fehler && zerlegt.zeilen.empty()) return Abgelehnt(Ablehnung::Fremd, "Datei ist leer (nur Zeilenenden)");
  // A file that fits no layout and does not even begin as a profile is of another kind.
  const auto unlesbar = [&text](std::string grund) {
    if (!BeginntWieEinProfil(text)) return Abgelehnt(Ablehnung::Fremd, kFremd);
    return Abgelehnt(Ablehnung::Beschaedigt, std::move(grund));
  };
  if (zerlegt.fehler) return unlesbar(zerlegt.fehler->text);
  const Zeilen& zeilen = zerlegt.zeilen;

  Profillesung lesung;
  const size_t erste = zeilen[0].size();
  if (zeilen.size() == 2 && erste == kZeile1 && zeilen[1].size() == kZeile2) {
    lesung.layout = Profillayout::Aktuell;
  } else if (zeilen.size() == 1 && erste == 89) {
    lesung.layout = Profillayout::Items89;
  } else if (zeilen.size() == 1 && erste == 80) {
    lesung.layout = Profillayout::Items80;
  } else if (zeilen.size() == 1 && erste == kAeltesteAnzahl) {
    lesung.layout = Profillayout::Items59;
  } else {
    return unlesbar(Postenzahlfehler(zerlegt));
  }

  // A file of an older layout refused for one of its items is an outdated format the reader
  // cannot take; an amount beyond its box's limit is named as such in every layout.
  auto abgelehnt = [&](const Fehler& f) {
    if (f.zuGross) return Abgelehnt(Ablehnung::ZuGross, f.text);
    return Abgelehnt(lesung.layout == Profillayout::Aktuell ? Ablehnung::Beschaedigt : Ablehnung::Veraltet, f.text);
  };
  ProfileRecord r;
  const int zeile1 = lesung.Zeile1Anzahl();
  const bool zeile2 = lesung.MitZeile2();
  for (const Profilposten& p : kPosten) {
    if (p.zeile == 1 ? p.nr > zeile1 : !zeile2) continue;
    const Roh& roh = zeilen[static_cast<size_t>(p.zeile - 1)][static_cast<size_t>(p.nr - 1)];
    if (auto f = Einlesen(p, roh, r)) return abgelehnt(*f);
  }
  if (auto f = Pruefen(r, zeile1, zeile2, zeilen[0][0].text)) return abgelehnt(*f);
  if (zeile1 >= 77) {
    if (auto f = PauschalsatzPruefen(r, zeilen[0][76])) return abgelehnt(*f);
  }
  if (zeile2) {
    if (auto f = KammergrenzenPruefen(r)) return abgelehnt(*f);
    if (auto f = StundenpflichtteilPruefen(r)) return abgelehnt(*f);
    if (auto f = ZusatzangabenPruefen(r)) return abgelehnt(*f);
    if (auto f = AngabenDerJahrePruefen(r)) return abgelehnt(*f);
  }

  if (lesung.layout == Profillayout::Items59) {
    // No year in the file: both attempts with a year show the older-layout notice.
    lesung.altformatHinweise = 2;
  } else {
    // The year item decides: a file with a year (its year and month already checked with
    // every integer item) is taken as the current layout.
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

Profillesung UebergrosseProfildatei() {
  return Abgelehnt(Ablehnung::Beschaedigt, "Datei größer als 1 MiB (kein Einkommens-Profil ist so groß)");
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
