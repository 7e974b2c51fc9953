#pragma once

#include <string_view>

#include "painter/scenery/kit/shading.h"

// Things that stand about out of doors.
namespace dolgaran::painter::scenery {

// Bars between two rails.
void Railing(Canvas& canvas, const Rect& area, Color color, double pitch = 14);
void ChainLink(Canvas& canvas, const Rect& area, Color color, double postPitch = 150);
// One run of crash barrier; posts every 160 pixels.
void GuardRail(Canvas& canvas, double left, double right, double foot);
// A concrete pole with a transformer, and an advert wrapped round it.
void UtilityPole(Canvas& canvas, Vec foot, std::string_view advert);
void Wires(Canvas& canvas, Vec from, Vec to, int count = 3);
// An iron lamp post; returns where its light is.
Vec LampPost(Canvas& canvas, Vec foot, double height = 270);
// It is lit: paint it after the picture has been relit.
void VendingMachine(Canvas& canvas, Vec foot, Color color);
void Bench(Canvas& canvas, Vec foot, Color wood = 0xb07c4c);
void Bicycle(Canvas& canvas, Vec foot, Color color);
void AirConditioner(Canvas& canvas, Vec foot);
// A drainpipe from `top` to the ground.
void Downpipe(Canvas& canvas, Vec top, Color color = 0x9498a0);
void BottleCrate(Canvas& canvas, Vec foot, Color color);
void Carton(Canvas& canvas, const Rect& face, std::string_view label);
void Dustbin(Canvas& canvas, Vec foot, Color color);
void RubbishBags(Canvas& canvas, Vec foot);
void TrafficCone(Canvas& canvas, Vec foot);
void StoneLantern(Canvas& canvas, Vec foot, double height);
void SittingCat(Canvas& canvas, Vec foot, Color fur);
void SleepingCat(Canvas& canvas, Vec foot, Color fur);

}  // namespace dolgaran::painter::scenery
