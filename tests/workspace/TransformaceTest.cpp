#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "VyrovnaniTestPomocne.h"
#include "adjustment/VysledekSite.h"
#include "data/SouradniceKontrola.h"
#include "matice/Konstanty.h"
#include "support/TestSupport.h"
#include "transformation/IdentickeBody.h"
#include "transformation/VysledekModeluTransformace.h"
#include "workspace/PrikazyBodu.h"
#include "workspace/Protokoly.h"
#include "workspace/Transformace.h"

namespace vertano {
namespace {

using test::ZaznamInterakce;

// X' = tx + X cos w - Y sin w, ...
struct Klic {
    Real tx, ty, tz, w;
};

Tbod PodleKlice(const Tbod& b, const Klic& k) {
    Tbod t = Tbod::Prazdny();
    t.cislo = b.cislo;
    t.X = k.tx + b.X * std::cos(k.w) - b.Y * std::sin(k.w);
    t.Y = k.ty + b.X * std::sin(k.w) + b.Y * std::cos(k.w);
    t.Z = k.tz + b.Z;
    t.JePlny = true;
    return t;
}

const Klic kPravda{-731000.125L, -1045000.5L, 3.25L, GonNaRad(137)};

// The tiny generated network adjusted as the main window does it, and identical
// points made from its adjusted points by a known key.
class Transformace : public ::testing::Test {
  protected:
    void SetUp() override {
        SimulaceParametry p;
        p.tvar = SimulaceTvar::Tiny;
        p.seed = 5;
        test::NastaveniTestu(ws);
        test::NacistSit(ws, test::Generovat(p));
        ASSERT_TRUE(AnalyzaSuroveMereni(ws, ui).uspech);
        ASSERT_TRUE(VyrovnaniSite(ws, ui).uspech);
        ui = ZaznamInterakce();
    }

    // Every adjusted point, by the key, with `posun` added to the X of point i.
    void Identicke(int i = -1, Real posun = 0) {
        ws.souradniceTransformaceVstup.Clear();
        for (const Tbod& b : ws.modelVyrovnany.Vysledek().Souradnice().bod) {
            if (b.JePlny) ws.souradniceTransformaceVstup.PridejBod(PodleKlice(b, kPravda));
        }
        if (i >= 0) ws.souradniceTransformaceVstup.bod[static_cast<std::size_t>(i)].X += posun;
        KontrolaSouradnic(ws.souradniceTransformaceVstup, BodyVstup::Identicke, ws.chyby);
    }

    void OcekavatOznameni(const VysledekAnalyzyTransformace& v, int32_t cislo,
                          const std::string& text) {
        EXPECT_FALSE(v.uspech);
        EXPECT_EQ(v.oznameni, cislo);
        ASSERT_EQ(ui.oznameni.size(), 1u);
        EXPECT_EQ(ui.oznameni[0], "Identical points error: " + text);
        EXPECT_FALSE(ws.state.Current(Step::TransformationAnalysis));
        EXPECT_EQ(ws.souradniceIdenticke.Pocet(), 0);
        EXPECT_EQ(ws.prevodBodASmernik.PocetBodu(), -1);
        ui = ZaznamInterakce();
    }

    Workspace ws;
    ZaznamInterakce ui;
};

TEST_F(Transformace, OznameniIdentickychBodu) {
    // 9: fewer than two points, or a duplicate number.
    Identicke();
    ws.souradniceTransformaceVstup.bod.resize(1);
    OcekavatOznameni(AnalyzaTransformace(ws, ui), 9,
                     "At least two identical points must be inserted! The list of inserted "
                     "identical points must not contain any duplicates!");
    Identicke();
    ws.souradniceTransformaceVstup.bod[1].cislo = ws.souradniceTransformaceVstup.bod[0].cislo;
    ws.state.Computed(Step::PointAndBearing);
    // The duplicate is named.
    OcekavatOznameni(AnalyzaTransformace(ws, ui), 9,
                     "At least two identical points must be inserted! The list of inserted "
                     "identical points must not contain any duplicates! (more than once: " +
                         ws.souradniceTransformaceVstup.bod[0].cislo + ")");
    EXPECT_FALSE(ws.state.Current(Step::PointAndBearing));

    // 10: only one of them is a network point.
    Identicke();
    ws.souradniceTransformaceVstup.bod.resize(2);
    ws.souradniceTransformaceVstup.bod[1].cislo =
        "X-" + ws.souradniceTransformaceVstup.bod[1].cislo;
    OcekavatOznameni(AnalyzaTransformace(ws, ui), 10,
                     "At least two inserted identical points must correspond to the network "
                     "points.");

    // 11: the two pairs coincide in plan in the output system.
    Identicke();
    ws.souradniceTransformaceVstup.bod.resize(2);
    ws.souradniceTransformaceVstup.bod[1].X = ws.souradniceTransformaceVstup.bod[0].X;
    ws.souradniceTransformaceVstup.bod[1].Y = ws.souradniceTransformaceVstup.bod[0].Y;
    OcekavatOznameni(AnalyzaTransformace(ws, ui), 11,
                     "At least two inserted identical points must have different coordinates X "
                     "and Y.");
}

// The whole road: analysis, transformation with adjustment rejecting a wrong
// identical point, the key near the truth, a second call only shows the result.
TEST_F(Transformace, SVyrovnanimVylouciChybnyBod) {
    Identicke(2, 0.3L);
    const VysledekAnalyzyTransformace a = AnalyzaTransformace(ws, ui);
    ASSERT_TRUE(a.uspech) << a.chyba;
    EXPECT_EQ(a.pocetPar, 5);
    EXPECT_TRUE(ws.state.Current(Step::TransformationAnalysis));
    EXPECT_EQ(ws.prevodSVyrovnanim.PocetBodu(), 5);
    EXPECT_EQ(ws.prevodSVyrovnanim.PocetBoduIdentickych(), 5);

    const VysledekTransformace v = TransformaceSVyrovnanim(ws, ui);
    ASSERT_TRUE(v.uspech) << v.chyba;
    EXPECT_TRUE(ui.oznameni.empty());
    EXPECT_TRUE(ws.state.Current(Step::TransformationWithAdjustment));
    EXPECT_GT(v.pocetIteraciRobustne, 0);
    EXPECT_GT(v.pocetIteraci, 0);
    EXPECT_EQ(ui.etapy.front(), " Processing ... [1]");
    EXPECT_EQ(ui.etapy.back(), "");
    EXPECT_EQ(ws.modelTransformaceOdlehly.Vysledek().PocetIdentickeXOdlehly(), 1);
    EXPECT_TRUE(ws.modelTransformaceOdlehly.Vysledek().IdentickeX().zaznam[2].jeOdlehly);
    EXPECT_EQ(ws.modelTransformace.Vysledek().PocetMereni(), 14);

    const TtransformacniKlic& k = ws.prevodSVyrovnanim.TransformacniKlic();
    EXPECT_NEAR(k.rotaceZ, kPravda.w, 1e-9);
    EXPECT_NEAR(k.posunZ, kPravda.tz, 1e-9);
    for (int i = 0; i < 5; ++i) {
        const Tbod t = PodleKlice(
            ws.modelVyrovnany.Vysledek().Souradnice().bod[static_cast<std::size_t>(i)], kPravda);
        EXPECT_NEAR(ws.prevodSVyrovnanim.Souradnice().bod[static_cast<std::size_t>(i)].X, t.X,
                    1e-6);
    }
    ui = ZaznamInterakce();
    EXPECT_TRUE(TransformaceSVyrovnanim(ws, ui).jenZobrazeni);
    EXPECT_TRUE(ui.etapy.empty());

    // Adding identical points makes the analysis and the transformation old.
    const vertano::test::TempDir dir;
    vertano::test::WriteBytes(dir / "dalsi.txt", "X1 1 2 3 0.002\r\n");
    const CoordinateLoadReport pridano = PridatIdentickeBody(ws, {dir / "dalsi.txt"});
    EXPECT_EQ(pridano.RegisteredFiles(), 1);
    EXPECT_EQ(ws.souradniceTransformaceVstup.bod.back().Presnost().sig_X, 0.002L);
    EXPECT_FALSE(ws.state.Current(Step::TransformationAnalysis));
    EXPECT_FALSE(ws.state.Current(Step::TransformationWithAdjustment));
    ASSERT_TRUE(AnalyzaTransformace(ws, ui).uspech);

    // A new adjustment: the transformation of the old network is not shown again.
    ws.state.Failed(Step::Adjustment);
    ASSERT_TRUE(VyrovnaniSite(ws, ui).uspech);
    EXPECT_FALSE(ws.state.Current(Step::TransformationWithAdjustment));
    const VysledekTransformace znovu = TransformaceSVyrovnanim(ws, ui);
    EXPECT_FALSE(znovu.uspech);
    EXPECT_EQ(znovu.oznameni, 0);
}

// "No" to the non-convergence question stops without a message and without a
// result.
TEST_F(Transformace, OdmitnutePokracovaniNeniChyba) {
    Identicke(2, 0.3L);
    ws.nastaveni.transformace.maxPocetIteraci = 1;
    ASSERT_TRUE(AnalyzaTransformace(ws, ui).uspech);
    ZaznamInterakce ne(false);
    const VysledekTransformace v = TransformaceSVyrovnanim(ws, ne);
    EXPECT_FALSE(v.uspech);
    EXPECT_EQ(v.odmitnuto, 1);
    EXPECT_EQ(v.oznameni, -1);
    ASSERT_EQ(ne.dotazy.size(), 1u);
    EXPECT_EQ(ne.dotazy[0],
              "Warning - Robust adjustment error: Non-convergence error in iterative adjustment. "
              "The inserted identical points may contain gross errors. Do you want to continue?");
    EXPECT_TRUE(ne.oznameni.empty());
    EXPECT_FALSE(ws.state.Current(Step::TransformationWithAdjustment));
    EXPECT_EQ(ws.modelTransformace.Vysledek().PocetMereni(), -1);
}

// The menu command with the default pairs reproduces exact identical points;
// the window's recalculation with the same pair twice announces notice 16 and
// leaves table and drawing as they were (it used to keep them marked current
// and let the report print an empty key).
TEST_F(Transformace, BodASmernikAOknoPrepoctu) {
    Identicke();
    ASSERT_TRUE(AnalyzaTransformace(ws, ui).uspech);
    const VysledekTransformace v = TransformaceBodASmernik(ws, ui);
    ASSERT_TRUE(v.uspech) << v.chyba;
    const TmodelTransformacePrevod& p = ws.prevodBodASmernik;
    EXPECT_EQ(p.IStnAktualni(), 0);
    EXPECT_EQ(p.ICilAktualni(), 1);
    for (int i = 0; i < 5; ++i) {
        const Tbod t = PodleKlice(
            ws.modelVyrovnany.Vysledek().Souradnice().bod[static_cast<std::size_t>(i)], kPravda);
        const Tbod& b = p.Souradnice().bod[static_cast<std::size_t>(i)];
        EXPECT_NEAR(b.X, t.X, 1e-9);
        EXPECT_NEAR(b.Y, t.Y, 1e-9);
        EXPECT_NEAR(b.Z, t.Z, 1e-9);
    }

    // The window: choosing the same pair twice empties the bearing field.
    EXPECT_EQ(SmernikVyberu(ws, 1, 1), "");
    EXPECT_FALSE(SmernikVyberu(ws, 1, 3).empty());
    const Tsouradnice tabulka = p.Souradnice();
    const Real rotace = p.TransformacniKlic().rotaceZ;
    ASSERT_TRUE(ws.grafika.PrepsatSouradnice(p.Souradnice(), true));
    const TgrafikaData kresba = ws.grafika;
    std::optional<VstupBodASmernik> posledni;
    VysledekPrepoctu r = PrepocetBodASmernik(ws, ui, {1, 1, "100"}, posledni, true);
    EXPECT_TRUE(r.provedeno);
    EXPECT_FALSE(r.uspech);
    EXPECT_EQ(r.oznameni, 16);
    ASSERT_EQ(ui.oznameni.size(), 1u);
    EXPECT_EQ(ui.oznameni[0].rfind("Transformation error: An error occurred during the "
                                   "coordinates transformation process!",
                                   0),
              0u)
        << ui.oznameni[0];
    EXPECT_FALSE(ws.state.Current(Step::PointAndBearing));
    EXPECT_EQ(p.Souradnice().bod[3].X, tabulka.bod[3].X);
    EXPECT_EQ(p.TransformacniKlic().rotaceZ, rotace);
    EXPECT_EQ(ws.grafika.body[3].X, kresba.body[3].X);
    // Nor does the report print the key of the failed transformation.
    ui = ZaznamInterakce();
    const VysledekProtokolu bezKlice = ProtokolTransformaceBodASmernik(ws, ui);
    EXPECT_FALSE(bezKlice.uspech);
    EXPECT_EQ(bezKlice.oznameni, 26);
    EXPECT_TRUE(ws.protokolTransBodASmer.text.empty());
    EXPECT_FALSE(ws.state.Current(Step::PointAndBearingReport));

    // 400 gon is the bearing 0; the same inputs again do nothing.
    r = PrepocetBodASmernik(ws, ui, {1, 3, "400"}, posledni, true);
    ASSERT_TRUE(r.uspech) << r.chyba;
    EXPECT_EQ(r.smernik, "0.00000");
    EXPECT_EQ(p.TransformacniKlic().smernik_vystup, 0);
    EXPECT_TRUE(ws.state.Current(Step::PointAndBearing));
    EXPECT_EQ(ws.grafika.body[3].X, p.Souradnice().bod[3].X);
    ASSERT_TRUE(ProtokolTransformaceBodASmernik(ws, ui).uspech);
    EXPECT_TRUE(ws.state.Current(Step::PointAndBearingReport));
    const std::vector<std::string> radky = ws.protokolTransBodASmer.Radky();
    EXPECT_NE(
        std::find(radky.begin(), radky.end(), "Protocol E - Point and bearing transformation"),
        radky.end());
    EXPECT_TRUE(ProtokolTransformaceBodASmernik(ws, ui).jenZobrazeni);
    r = PrepocetBodASmernik(ws, ui, {1, 3, "400"}, posledni, true);
    EXPECT_FALSE(r.provedeno);
    EXPECT_TRUE(ws.state.Current(Step::PointAndBearingReport));

    // A bearing that is not a number empties the field.
    r = PrepocetBodASmernik(ws, ui, {1, 3, "12,5x"}, posledni, false);
    EXPECT_TRUE(r.neplatnySmernik);
    EXPECT_EQ(r.smernik, "");
    EXPECT_FALSE(ws.state.Current(Step::PointAndBearing));
}

}  // namespace
}  // namespace vertano
