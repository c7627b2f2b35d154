#!/usr/bin/env python3
# Writes the profile files of this folder from the format's description, item by item, as
# the texts the format prescribes (numbers in the invariant form with "." and no zero
# before the point of a number between -1 and 1, texts in double quotes, empty variants as
# nothing), lines ending in CR LF, in Windows-1252. The expected side of the writer's tests
# and the inputs of the readers' tests; never produced by the program itself.
# Run from this folder: python3 erzeugen.py

def text(s):
    return '"' + s + '"'

# A new profile of July 2023: the items a new profile holds (class I, no children, West,
# Baden-Württemberg, the 2023 rates), reserved item 6 = 1 and 27 = 2, reserves of line 2
# empty, the marker "33".
ZEILE1 = [
    '0', '0', '1', '9', '0', '1', '1', '0', '0', '7300',            # 1-10
    '0', '0', '4987.5', '18.6', '2.6', '3.4', '14.6', '0', '520', '0',  # 11-20
    '0', '0', '0', text(''), '0', '0', '2', text(''), '1', '0',      # 21-30
    '0', '1', text('Report eines Einkommensprofils'), text(''), '1', '0', '0', text('1'), '0', '0',  # 31-40
    '0', '0', '0', '5.5', '0', '0', '1', '0', text('davon steuerfrei im Monat:'),
    text('Netto-Be-/Abzug 1:'),                                       # 41-50
    text('Netto-Be-/Abzug 2:'), '0', '0', text('7-2023'), text(''), '0', text('Netto-Be-/Abzug 3:'), '0', '0', '123',  # 51-60
    '5.5', '0', '0', text('1,3'), text('1,6'), text('0,44'), '0', '0', '0', '0',  # 61-70
    '0', '0', '0', '7', '0', '0', '0', '.14', '0', '0',               # 71-80
    '0', '0', '0', '-1', '0', '0', '0', '0', '-1', '1',               # 81-90
    '1', '0', '0', '1', '0', '0', '0', '0', text('33'),               # 91-99
]
ZEILE2 = [
    '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',                 # 1-10
    '0', '0', '5', '0', '1', '0', '0', '0', '0', '1.6',               # 11-20
    text('Staffelbetrachtung zur Entgeltumwandlung'), text(''), '0',
    text('Aufwandsbetrachtung zur Entgeltumwandlung'), '0', '0', '', '', '', '', '',  # 21-31
]
assert len(ZEILE1) == 99 and len(ZEILE2) == 31


def profil(z1=None, z2=None):
    a, b = list(ZEILE1), list(ZEILE2)
    for nr, wert in (z1 or {}).items():
        a[nr - 1] = wert
    for nr, wert in (z2 or {}).items():
        b[nr - 1] = wert
    return ','.join(a) + '\r\n' + ','.join(b) + '\r\n'


def schreiben(name, inhalt):
    with open(name, 'wb') as f:
        f.write(inhalt.encode('cp1252'))


schreiben('neues_profil.ein', profil())

# 2022, March, childless (item 90 = 0), class I, gross 3000, care 3.05, extra health 1.3 %.
schreiben('kinderlos_2022.ein', profil(
    {1: '3000', 13: '4837.5', 10: '7050', 14: '18.6', 15: '2.4', 16: '3.05', 19: '450', 54: text('3-2022'),
     60: '122', 74: '3', 90: '0'},
    {20: '1.3'}))

# August 2023, class III, two child allowances (2), two children under 25 for care
# (item 90 = 2 + 1 = 3), gross 4250.5, church tax 8 %, Bayern (index 1).
schreiben('august_2023_zwei_kinder.ein', profil(
    {1: '4250.5', 2: '2', 3: '3', 4: '8', 44: '5.5', 52: '1', 54: text('8-2023'), 74: '8', 90: '3'}))

# Line 2, items 30 and 31: June 2015, 3000, a short-term employment (item 77 = 25) that set
# aside the health rate 14.6 and the extra rate .9 (item 30), with statements for other years
# (item 31): the health rates of 2005 and 2008, the previous December's rate typed for 2020, the
# March clause unticked for 2023.
schreiben('kurzfristig_2015_festgehalten.ein', profil(
    {1: '3000', 54: text('6-2015'), 60: '115', 74: '6', 77: '25'},
    {20: '.9', 30: text('KV=14.6;KVZ=.9'), 31: text('2005:K13.3 2008:K14.9 2020:D14.9 2023:A')}))

# The August 2023 profile below with its gross typed in DM (8313.26 / 1.95583 = 4250.5023 ->
# 4250.50, the file's gross) and the one-off values typed for 2021 and for the clause of 2023.
schreiben('august_2023_dm_getippt.ein', profil(
    {1: '4250.5', 2: '2', 3: '3', 4: '8', 44: '5.5', 52: '1', 54: text('8-2023'), 74: '8', 90: '3'},
    {30: text('DM=8313.26'), 31: text('2021:W1=20000;0;0;0;0 2023:V30=36000;36000;36000;360')}))

# The two profiles above with an amount typed in the other currency than the year's besides the
# gross: in August 2023 the general tax-free amount typed as 2000 DM in a DM year (2000 / 1.95583
# = 1022.5837 -> 1022.58 euros, item 39; back it would be 1999.99 DM, so item 30 keeps the DM
# typed), in June 2000 the capital-forming payment typed as 40 euros in a euro year (40 x 1.95583
# = 78.2332 -> 78.23 DM, item 21).
schreiben('august_2023_steuerfrei_dm_getippt.ein', profil(
    {1: '4250.5', 2: '2', 3: '3', 4: '8', 39: '1022.58', 44: '5.5', 52: '1', 54: text('8-2023'), 74: '8', 90: '3'},
    {30: text('DM=8313.26;DM:SteuerfreiAllg=2000')}))
schreiben('hamburg_2000_vwl_euro_getippt.ein', profil(
    {1: '3000', 4: '8', 21: '78.23', 52: '4', 54: text('6-2000'), 60: '100', 74: '6'},
    {30: text('KiStF=9;KamF=0;EUR:VWLBetrag=40')}))

# August 2023 in Bremen (index 3, chamber rate .14 %), the profile above saved while 2023 is
# shown with amounts typed in DM in a DM year: net deduction 1 of -2000 DM (-2000 / 1.95583 =
# -1022.5838 -> -1022.58, item 45; back it would be -1999.99 DM), net addition 3 of 100 DM
# (100 / 1.95583 = 51.1292 -> 51.13, item 58), the chamber levy from 100 DM (51.13, line 2 item
# 27) and at most 10 DM (10 / 1.95583 = 5.1129 -> 5.11, item 28); item 30 keeps each as typed,
# by the amount's name, the net items by their number.
schreiben('bremen_2023_netto_kammer_dm_getippt.ein', profil(
    {1: '4250.5', 2: '2', 3: '3', 4: '8', 44: '5.5', 45: '-1022.58', 52: '3', 54: text('8-2023'), 58: '51.13',
     74: '8', 90: '3'},
    {25: '.14', 27: '51.13', 28: '5.11',
     30: text('DM:KammerAb=100;DM:KammerMax=10;DM:NettoBeAbzug1=-2000;DM:NettoBeAbzug3=100')}))

# June 2000 in Hamburg (index 4), 3000 DM, class I: the church-tax rate 8 % typed where 2023
# fills 9 % and saved while 2000 (which fills 8 %) is shown, so item 30 names the fill the typed
# rate stands against, and the chamber rate 0 of a state without a chamber likewise.
schreiben('hamburg_2000_kirche_getippt.ein', profil(
    {1: '3000', 4: '8', 52: '4', 54: text('6-2000'), 60: '100', 74: '6'},
    {30: text('KiStF=9;KamF=0')}))

# June 1994, a DM year before care insurance: 5000 DM typed as 2556.46 euros in a euro year
# (2556.46 x 1.95583 = 5000.0001 -> 5000.00 DM, the file's gross), care switched off by the
# clerk, which the year's care rate of 0 cannot tell (item 30 "PV=0"), and the flat church-tax
# rate 6 % typed against the fill 5.5 % of the year it was typed in, saved while a year with
# another fill is shown ("KiStPF=5.5"); the ceilings and rates of 1994, no surcharge.
schreiben('dm_1994_pflege_aus_euro_getippt.ein', profil(
    {1: '5000', 10: '7600', 13: '5700', 14: '19.2', 15: '6.5', 16: '0', 17: '13.4', 19: '560', 44: '6',
     54: text('6-1994'), 60: '94', 61: '0', 74: '6'},
    {20: '0', 30: text('PV=0;EUR=2556.46;KiStPF=5.5')}))

# 2000, a DM year with company-pension vehicles: gross 5500 DM, a one-off payment of
# 2750.75, a Pensionskasse (BAV 3) paid as net deduction 2 of -200, net addition 1 of -.25,
# direct insurance 150 by salary waiver, constant entry rate .259, no extra health rate,
# BAV items after the one-off payment; the 2000 ceilings 8600 and 6450 DM, rates 19.3, 6.5,
# 1.7 and 13.5 %, mini-job limit 630 DM.
schreiben('dm_2000_einmalzahlung_bav.ein', profil(
    {1: '5500', 10: '8600', 13: '6450', 14: '19.3', 15: '6.5', 16: '1.7', 17: '13.5', 19: '630',
     41: '150', 43: '1', 45: '-.25', 46: '-200', 54: text('12-2000'), 59: '2750.75', 60: '100', 61: '5.5',
     74: '12', 77: '20', 78: '.259', 87: '3', 90: '1', 91: '0', 92: '0', 94: '0'},
    {20: '0'}))

# Every amount a crossing converts that a file holds (each with its own item), typed in the
# other currency than the file's year, so that the reader's every key of line 2, item 30 has a
# file it accepts. Item 30 names them in the writer's order (by name), each beside its item, the
# item being the amount typed converted at 1.95583 and rounded half up to the cent.
# August 2023 in Bremen (index 3, chamber rate .14 %), the individual premiums (item 62 = 0, so
# the premiums are the clerk's), amounts typed in DM (DM / 1.95583):
#   JahresFreibetrag 2400 -> 1227.1005 -> 1227.10      VWLBetrag 78 -> 39.8808 -> 39.88
#   VWLAGAnteil 52 -> 26.5872 -> 26.59                 VersorgBezug 300 -> 153.3876 -> 153.39
#   SteuerfreiAllg 100 -> 51.1292 -> 51.13             SVBruttoAbw 8000 -> 4090.3350 -> 4090.34
#   DVBeitrag 200 -> 102.2584 -> 102.26                GeldwVorteil 50 -> 25.5646 -> 25.56
#   PrivKVZuschuss 400 -> 204.5168 -> 204.52           PrivKVBeitrag 800 -> 409.0335 -> 409.03
#   PrivPVBeitrag 100 -> 51.13                         PrivPVZuschuss 50 -> 25.56
#   EinmalBisher 1000 -> 511.2919 -> 511.29            EZBetrag 5000 -> 2556.4594 -> 2556.46
#   KammerAb 100 -> 51.13                              KammerMax 10 -> 5.1129 -> 5.11
#   PrivKVPVBeitrag 900 -> 460.1627 -> 460.16          VersorgSonderzahlung 3000 -> 1533.8756 -> 1533.88
#   VersorgBezugJan 300 -> 153.39                      NettoBeAbzug1 -2000 -> -1022.5838 -> -1022.58
#   NettoBeAbzug2 -50 -> -25.5646 -> -25.56            NettoBeAbzug3 100 -> 51.13
IN_DM = {'DVBeitrag': '200', 'EZBetrag': '5000', 'EinmalBisher': '1000', 'GeldwVorteil': '50',
         'JahresFreibetrag': '2400', 'KammerAb': '100', 'KammerMax': '10', 'NettoBeAbzug1': '-2000',
         'NettoBeAbzug2': '-50', 'NettoBeAbzug3': '100', 'PrivKVBeitrag': '800', 'PrivKVPVBeitrag': '900',
         'PrivKVZuschuss': '400', 'PrivPVBeitrag': '100', 'PrivPVZuschuss': '50', 'SVBruttoAbw': '8000',
         'SteuerfreiAllg': '100', 'VWLAGAnteil': '52', 'VWLBetrag': '78', 'VersorgBezug': '300',
         'VersorgBezugJan': '300', 'VersorgSonderzahlung': '3000'}


def eintraege(waehrung, betraege):
    return ';'.join(waehrung + ':' + name + '=' + betraege[name] for name in sorted(betraege))


schreiben('bremen_2023_alle_betraege_dm_getippt.ein', profil(
    {1: '4250.5', 2: '2', 3: '3', 4: '8', 20: '1227.1', 21: '39.88', 22: '26.59', 25: '204.52', 26: '409.03',
     31: '153.39', 36: '51.13', 37: '25.56', 39: '51.13', 40: '4090.34', 41: '102.26', 42: '25.56', 44: '5.5',
     45: '-1022.58', 46: '-25.56', 52: '3', 54: text('8-2023'), 58: '51.13', 59: '2556.46', 73: '511.29',
     74: '8', 90: '3'},
    {3: '1533.88', 4: '153.39', 17: '460.16', 25: '.14', 27: '51.13', 28: '5.11', 30: text(eintraege('DM', IN_DM))}))

# The same amounts the other way: June 2001 in Bremen (chamber rate .15 %), 6000 DM, the
# individual premiums, amounts typed in euros (x 1.95583):
#   JahresFreibetrag 1200 -> 2346.996 -> 2347           VWLBetrag 40 -> 78.2332 -> 78.23
#   VWLAGAnteil 20 -> 39.1166 -> 39.12                  VersorgBezug 150 -> 293.3745 -> 293.37
#   SteuerfreiAllg 50 -> 97.7915 -> 97.79               SVBruttoAbw 4000 -> 7823.32
#   DVBeitrag 100 -> 195.583 -> 195.58                  GeldwVorteil 25 -> 48.89575 -> 48.9
#   PrivKVZuschuss 200 -> 391.166 -> 391.17             PrivKVBeitrag 400 -> 782.332 -> 782.33
#   PrivPVBeitrag 50 -> 97.79                           PrivPVZuschuss 25 -> 48.9
#   EinmalBisher 500 -> 977.915 -> 977.92               EZBetrag 2500 -> 4889.575 -> 4889.58
#   KammerAb 50 -> 97.79                                KammerMax 5 -> 9.77915 -> 9.78
#   PrivKVPVBeitrag 450 -> 880.1235 -> 880.12           VersorgSonderzahlung 1500 -> 2933.745 -> 2933.75
#   VersorgBezugJan 150 -> 293.37                       NettoBeAbzug1 -1000 -> -1955.83
#   NettoBeAbzug2 -25 -> -48.89575 -> -48.9             NettoBeAbzug3 50 -> 97.79
IN_EURO = {'DVBeitrag': '100', 'EZBetrag': '2500', 'EinmalBisher': '500', 'GeldwVorteil': '25',
           'JahresFreibetrag': '1200', 'KammerAb': '50', 'KammerMax': '5', 'NettoBeAbzug1': '-1000',
           'NettoBeAbzug2': '-25', 'NettoBeAbzug3': '50', 'PrivKVBeitrag': '400', 'PrivKVPVBeitrag': '450',
           'PrivKVZuschuss': '200', 'PrivPVBeitrag': '50', 'PrivPVZuschuss': '25', 'SVBruttoAbw': '4000',
           'SteuerfreiAllg': '50', 'VWLAGAnteil': '20', 'VWLBetrag': '40', 'VersorgBezug': '150',
           'VersorgBezugJan': '150', 'VersorgSonderzahlung': '1500'}
schreiben('bremen_2001_alle_betraege_euro_getippt.ein', profil(
    {1: '6000', 4: '8', 20: '2347', 21: '78.23', 22: '39.12', 25: '391.17', 26: '782.33', 31: '293.37',
     36: '97.79', 37: '48.9', 39: '97.79', 40: '7823.32', 41: '195.58', 42: '48.9', 45: '-1955.83',
     46: '-48.9', 52: '3', 54: text('6-2001'), 58: '97.79', 59: '4889.58', 60: '101', 73: '977.92', 74: '6'},
    {3: '2933.75', 4: '293.37', 17: '880.12', 25: '.15', 27: '97.79', 28: '9.78', 30: text(eintraege('EUR', IN_EURO))}))

# Files of an earlier version, which wrote the parts the program derives after a crossing as if
# typed in the other currency: the company pension's tax-free and SV-free parts and, under an
# automatic mode of the premiums, a premium. June 2002, 3000 euros (typed as 5867.49 DM, which is
# 3000 x 1.95583 exactly), a Pensionskasse (item 87 = 3) paid by conversion as net deduction 2 of
# -236, its tax-free part 236 (item 92: 461.58 DM / 1.95583 = 236.0021 -> 236.00) and SV-free part
# 180 (item 98: 352.05 / 1.95583 = 180.0003 -> 180.00), the premiums in the automatic mode 3
# (item 62), the health premium 455.63 (item 26: 891.14 / 1.95583 = 455.6327 -> 455.63).
schreiben('euro_2002_abgeleitete_teile_dm_getippt.ein', profil(
    {1: '3000', 26: '455.63', 46: '-236', 54: text('6-2002'), 60: '102', 62: '3', 74: '6', 87: '3', 92: '236',
     98: '180'},
    {30: text('DM=5867.49;DM:PrivKVBeitrag=891.14;DM:SVfreiBAV=352.05;DM:SteuerfreiBAV=461.58')}))
# June 2001, 6000 DM, a Pensionskasse paid by conversion as net deduction 2 of -185 DM, its parts
# written as euros: 94.59 x 1.95583 = 185.0020 -> 185.00 (items 92 and 98).
schreiben('dm_2001_abgeleitete_teile_euro_getippt.ein', profil(
    {1: '6000', 46: '-185', 54: text('6-2001'), 60: '101', 74: '6', 87: '3', 92: '185', 98: '185'},
    {30: text('EUR:SVfreiBAV=94.59;EUR:SteuerfreiBAV=94.59')}))

# Texts: umlauts, the euro sign (0x80 in Windows-1252), a comment with a line break (CR LF
# stays inside the quotes) and double quotes, which the writer turns into apostrophes.
schreiben('texte_umlaute_euro.ein', profil(
    {28: text("Gehaltsprüfung für 'Müller'\r\nzweite Zeile: 5 €"), 33: text('Größenvergleich Ärztin'),
     34: text("Zuschuß 'Fahrt' 10 €"), 38: text('Ä-42'), 50: text('Übernachtung:')}))

# The older layouts: one line, a prefix of line 1, no marker.
# The 89-item file names 2005 (105), the 80-item one 2010 (110) in March with the mini-job
# options left out; the 59-item one has no year and a special wage-tax table unticked with
# SVPflicht 0 written (the reader sets it 1).
schreiben('alt_89_posten.ein', ','.join(ZEILE1[:59] + ['105'] + ZEILE1[60:89]) + '\r\n')
schreiben('alt_89_posten_bav.ein', ','.join(ZEILE1[:59] + ['105'] + ZEILE1[60:86] + ['2'] + ZEILE1[87:89]) + '\r\n')
schreiben('alt_80_posten.ein', ','.join(ZEILE1[:59] + ['110'] + ZEILE1[60:73] + ['3'] + ZEILE1[74:80]) + '\r\n')
schreiben('alt_59_posten.ein', ','.join(ZEILE1[:31] + ['0'] + ZEILE1[32:59]) + '\r\n')

# Special readings: a switch true as #TRUE# (item 84, -1), a check box as #FALSE# (item 32),
# ".5", "1E+06", line ends LF only and no line end after line 2.
schreiben('sonderformen_lf.ein', (
    ','.join(ZEILE1[:1] + ['.5'] + ZEILE1[2:19] + ['1E+06'] + ZEILE1[20:29] + ['0', '0', '#FALSE#'] +
             ZEILE1[32:83] + ['#TRUE#'] + ZEILE1[84:]) + '\n' + ','.join(ZEILE2)))
