/*
 * Paints the dojo from outside and from within, layer by layer from back to front, so the order of
 * calls decides what covers what. DojoGrounds lays out fence, tree and veranda for a given width,
 * and DojoYard adds an end wall with the entrance before relighting the whole. DojoHall paints the
 * practice room. InnerWall is shared by the room's back wall and the end walls of both scenes, so
 * a change to it shows in each. Light comes after the objects it falls on, and what should stay
 * bright comes after the light.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/mountain/mountain.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Timber = 0x84603f;
constexpr Color Limewash = 0xece0c8;

void PersimmonTree(Canvas& canvas, double x) {
  const Rect crown{x - 190, 10, 400, 210};
  Tree(canvas, {x, 360}, crown, {0x34503c, 0x74903c, 0xd8cc60});
  Random random = RandomAt({x, 0});
  for (int fruit = 0; fruit < 34; ++fruit) {
    // Turning by 137.5 degrees and growing with the square root spreads the fruit evenly without
    // rows. The radius is a fraction of the crown and stays below 0.42, so fruit keeps inside it.
    // The 34.0 matters: an integer division would give 0 for every fruit and pile them up in the
    // middle.
    const Vec out = Vec::Polar(fruit * 137.5, std::sqrt(fruit / 34.0) * 0.42);
    const Vec at = crown.At(0.5 + out.x, 0.48 + out.y) + Vec{random.Spread(6), 0};
    Solid(canvas, Path::Ellipse(at, 6.5, 5.5), 0xf88830);
    canvas.Fill(Path::Star(at - Vec{0, 4.5}, 4, 3.5, 1.5), 0x405830);
  }
}

void StrikingPost(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 24);
  Post(canvas, Standing(foot, 18, 150), Timber, 3);
  // Nine bands 5 high at steps of 5, from 96 up to 141, touch one another and leave the top 9 of
  // the post bare.
  for (double up = 96; up < 140; up += 5) Rail(canvas, Standing(foot - Vec{0, up}, 25, 5), 0xd8c088, 2);
}

// The hook where the supper bell once hung.
void EmptyHook(Canvas& canvas, Vec eave) {
  Tube(canvas, Path::Svg("M0 0 V70 C-16 76 -14 98 1 98 Q12 97 12 84").Moved(eave), 0x484450, 4.5);
}

// `left` is the outer edge of the eaves side; the wall starts 70 further in and runs to the right
// edge of the canvas. The shade is laid on the wall before the floor, front post and rafters, so
// those stay unshaded. The rafter at left + 110 then covers the top of the hook.
void Veranda(Canvas& canvas, double left) {
  const Rect wall{left + 70, 100, canvas.Width() - left - 70, 210};
  Plaster(canvas, wall, Limewash);
  for (double x = wall.x + 90; x < wall.Right(); x += 84) Shoji(canvas, {x, 140, 84, 170}, 0xf8ecd0, Timber);
  Clapboards(canvas, {wall.x, 236, 90, 74}, Timber, 12);
  Beam(canvas, {wall.x, 130, wall.width, 11}, Timber);
  Beam(canvas, {wall.x - 6, 100, 14, 210}, Timber);
  ShadeBelow(canvas, {wall.x - 6, 100, wall.width + 6, 80}, 0.55);
  canvas.Fill(Rect{left + 24, 320, wall.width + 46, 40}, 0x382c3c);
  for (double x = left + 26; x < wall.Right(); x += 110) Beam(canvas, {x, 322, 12, 42}, Timber);
  Block(canvas, {left + 10, 316, wall.width + 70, 11}, Timber.Light(0.15), 10);
  Beam(canvas, {left + 20, 104, 13, 206}, Timber);
  Boulder(canvas, {left + 190, 344, 110, 26}, 0xa8a49c);
  EmptyHook(canvas, {left + 112, 112});
  for (double x = left; x < wall.Right(); x += 22) Box(canvas, {x, 106, 8, 11}, Timber.Light(0.1));
  TiledRoof(canvas, {left - 36, 6, wall.width + 260, 100}, 0x6c748c, 120);
}

void InnerWall(Canvas& canvas) {
  Plaster(canvas, Band(canvas, 0, 240), Limewash, 0.6);
  Planks(canvas, Band(canvas, 240, WallFoot), Timber.Light(0.08), 24);
  // The beam at 234 hides the seam where plaster meets planks at 240. The inset of -2 pushes the
  // beam ends past the canvas sides.
  for (const double y : {92, 234, WallFoot - 10}) Beam(canvas, Band(canvas, y, y + 11).Inset(-2, 0), Timber);
  Cornice(canvas, Timber, 26);
}

void NameTags(Canvas& canvas, double x) {
  Beam(canvas, {x - 6, 136, 166, 78}, Timber.Shade(0.2));
  // Seven tags at steps of 22.5 end at x + 154, within the board that ends at x + 160, so another
  // tag needs a wider board. The names are compared as string_view because == on the bare pointers
  // would compare addresses.
  for (const char* name : {"天太郎", "冥", "蓮", "権", "猫", "", "厳山"}) {
    // The pupil who left has his tag in red.
    Sign(canvas, {x, 143, 19, 64}, name, 0xe8d0a0, std::string_view(name) == "蓮" ? Color(0xc03838) : BrushInk);
    x += 22.5;
  }
}

void StaffRack(Canvas& canvas, double x) {
  for (const double y : {190, 320}) Beam(canvas, {x, y, 120, 9}, Timber.Shade(0.15));
  for (int staff = 0; staff < 5; ++staff) {
    Tube(canvas, Path::Line({x + 14 + staff * 20, 362}, {x + 16 + staff * 20, 140 + staff % 3 * 18}), 0xc8a068, 5);
  }
  // The most used weapon of all.
  Tube(canvas, Path::Line({x + 114, 320}, {x + 112, 160}), 0xb8b068, 4);
  Solid(canvas, Path::Svg("M-4 0 H4 L17 52 H-15 Z").Moved({x + 114, 312}), 0xd0b070);
}

void Drum(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 90);
  canvas.At(foot, [&] {
    Tube(canvas, Path::Svg("M-40 -2 L30 -60 M40 -2 L-30 -60"), Timber.Shade(0.3), 9);
    Solid(canvas, Path::Circle({0, -84}, 47), 0x984430);
    Solid(canvas, Path::Circle({-2, -84}, 38), 0xe8d4a8);
    // Twenty tacks at 18 degrees close the circle. Their radius of 42.5 lies midway between the
    // skin's 38 and the shell's 47.
    for (int tack = 0; tack < 20; ++tack)
      canvas.Fill(Path::Circle(Vec{-1, -84} + Vec::Polar(tack * 18, 42.5), 1.6), BrushInk);
    canvas.Soft(Path::Circle({-2, -84}, 14), Timber.Alpha(0.35), 6);
  });
}

}  // namespace

void DojoGrounds(Canvas& canvas, double width) {
  // The building takes the last 480 of the width. At a width of 980 or less, `hall` is no more
  // than 500, so the tree moves left to 40 and the lantern is dropped.
  const double hall = width - 480;
  Earth(canvas, 0xd4bc98, WallFoot - 4);
  for (double x = 40; x < width; x += 118) {
    const Path stone = Lump({x, 420 + 14 * std::sin(x), 84, 22}, 0.25);
    canvas.Inked(stone, 0xc4b8a8, 1, Color(0x84746c, 0.6));
  }
  Backlit(canvas, {0.55, 0.36}, 0.28, [&](Canvas& near) {
    for (double x = 4; x < hall + 40; x += 24)
      Post(near, Standing({x, WallFoot}, 6, std::fmod(x, 48) < 24 ? 66 : 54), 0xbcac68, 2);
    for (const double y : {312, 336}) Rail(near, {-4, y, hall + 44, 5}, 0xbcac68);
    Grass(near, {0, WallFoot, hall + 30, 6}, 20);
    PersimmonTree(near, hall > 500 ? 190 : 40);
    StrikingPost(near, {hall - 110, 366});
    if (hall > 500) StoneLantern(near, {450, 368}, 130);
    Veranda(near, hall);
  });
  Scatter(canvas, {0, 366, 480, 110}, 110, 8, 0xd89840);
}

void DojoYard(Canvas& canvas) {
  DojoGrounds(canvas, canvas.Width());
  EndWall(canvas, Side::Right, 108, [](Canvas& face) {
    InnerWall(face);
    const Rect way = DoorAt(160, 180);
    face.Fill(way, Paint::Vertical(way.y, way.Bottom(), 0x302438, 0x684838));
    Steps(face, {way.x, WallFoot - 44, way.width, 44}, 2, Timber.Light(0.1));
    Shoji(face, {way.x, way.y, 56, way.height}, 0xf8ecd0, Timber);
    for (const double x : {way.x - 14, way.Right()}) Beam(face, {x, 100, 16, 256}, Timber);
    Noren(face, {way.x, way.y - 10, way.width, 60}, {"道", "場"}, 0x384878);
  });
  // Comes last so that the end wall takes the same evening tint as the yard.
  Relight(canvas, Paint::Horizontal(0, canvas.Width(), 0xf0d8b8, 0xdcc4b8));
}

void DojoHall(Canvas& canvas) {
  constexpr Color Sunset = 0xffb868;
  InnerWall(canvas);
  Floorboards(canvas, 0xb08454);
  Pool(canvas, {500, 420}, 340, Color(0xe8c898, 0.35));
  WallFootShadow(canvas);
  for (const double x : {296, 690}) Beam(canvas, {x, 26, 18, WallFoot - 22}, Timber);
  Calligraphy(canvas, {326, 150, 352, 62}, "握った拳じゃ箸は持てん");
  NameTags(canvas, 134);
  Drum(canvas, {220, 368});
  StaffRack(canvas, 730);
  Table(canvas, Standing({502, 366}, 170, 40), 0x984430, Timber);
  Vase(canvas, {450, 322}, 46, 0x587880, 0xc8d8d0);
  Canopy(canvas, {420, 240, 62, 42}, MapleLeaves.Sized(7));
  // A bowl of rice, set out for the old master.
  Solid(canvas, Path::Ellipse({530, 303}, 13, 11), White);
  Solid(canvas, Path::Svg("M-16 304 H16 Q14 318 6 319 V323 H-6 V319 Q-14 318 -16 304 Z").Moved({530, 0}), 0x4868a0);
  for (const Side side : {Side::Left, Side::Right}) {
    EndWall(canvas, side, 108, [](Canvas& face) {
      InnerWall(face);
      for (int leaf = 0; leaf < 2; ++leaf) Shoji(face, Cell({40, 104, 240, 250}, leaf, 2), 0xfff4d8, Timber);
    });
  }
  Illuminate(canvas, 0x94809c, {{{40, 220}, 320, Sunset}, {{500, 150}, 330, 0xf8c890}, {{960, 220}, 220, 0xc8a0b0}});
  // The windows follow Illuminate so that they glow undimmed, and Reflect comes after them so that
  // the floor can pick up their light.
  for (const double x : {140, 330, 520, 710}) {
    const Rect light{x, 40, 150, 42};
    canvas.Fill(light, Paint::Vertical(light.y, light.Bottom(), 0xf8a878, 0xffe4a8));
    canvas.Stroke(Grid(light, 12, 1) + light, Timber.Shade(0.5), 4, Corners::Sharp);
    Shaft(canvas, light.Center(), {x + 220, 470}, 130, 170, Sunset.Alpha(0.15));
  }
  Reflect(canvas, 0.26, 0, 364);
}

}  // namespace dolgaran::painter::scenery
