// Kuflomat — the photograph in the main window.
//
// A dozen cans standing together on a polished tiled floor in front of
// wooden panelling, one more lying on its side in front of them.
// Units are centimetres; y is up, the camera looks along +z.
//
// The picture is shown stretched to 464 x 328 although it is rendered at
// 4:3, so the camera's "right" vector uses the display aspect: the scene is
// squeezed a little horizontally here and looks right once stretched.
//
// Render with tools/art/make-photo.sh; pass Declare=Quick=1 for a fast draft.

#version 3.7;

#include "colors.inc"
#include "shapes.inc"

#ifndef (Quick) #declare Quick = 0; #end

global_settings {
  assumed_gamma 1.0
  max_trace_level 8
  #if (!Quick)
  radiosity {
    pretrace_start 0.08
    pretrace_end 0.01
    count 80
    nearest_count 8
    error_bound 0.8
    recursion_limit 1
    low_error_factor 0.6
    gray_threshold 0.0
    brightness 1.0
    adc_bailout 0.01
  }
  #end
}

#declare Rng = seed(1905);
#macro Rand(Lo, Hi) (Lo + (Hi - Lo) * rand(Rng)) #end

// ---------------------------------------------------------------- camera

#declare Display_Aspect = 464 / 328;
#declare Look_At = <0.5, 6.5, 8>;

camera {
  perspective
  location <0, 28, -90>
  look_at Look_At
  right x * Display_Aspect
  up y
  angle 30
  #if (!Quick)
  aperture 2.2
  blur_samples 16, 64
  confidence 0.92
  variance 1 / 1000
  focal_point <0, 7, 5>
  #end
}

// ---------------------------------------------------------------- light

// A large soft box up to the left, a weaker one to the right, and a small
// warm rim light high behind the cans, just in front of the panelling. Each
// soft box also has a tall glowing panel, hanging upright and tipped a little
// towards the cans, so that it shows in the lids, the shoulders of the cans
// and the floor the way a real studio light does.

#macro Soft_Box(Pos, Size, Col, Samples, Panel_W, Panel_H, Glow)
  light_source {
    Pos
    color Col
    area_light x * Size, y * Size, Samples, Samples
    adaptive 1
    jitter
    circular
    orient
    fade_distance 150
    fade_power 1
  }
  box {
    <-Panel_W / 2, -Panel_H / 2, -0.5>, <Panel_W / 2, Panel_H / 2, 0.5>
    texture { pigment { color Col } finish { emission Glow diffuse 0 } }
    no_shadow
    no_radiosity
    #local Dir = vnormalize(Pos - <0, 8, 5>);
    #local Yaw = degrees(atan2(Dir.x, Dir.z));
    #local Pitch = -degrees(asin(Dir.y));
    rotate x * Pitch * 0.3
    rotate y * Yaw
    translate Pos + Dir * 2
  }
#end

#declare Key_Samples = #if (Quick) 3; #else 5; #end
#declare Fill_Samples = #if (Quick) 2; #else 3; #end
Soft_Box(<-95, 105, -70>, 60, rgb <1.00, 0.95, 0.88> * 1.0, Key_Samples, 40, 140, 6)
Soft_Box(< 110, 60, -55>, 45, rgb <0.85, 0.90, 1.00> * 0.32, Fill_Samples, 22, 120, 8)

light_source {
  <55, 60, 44>
  color rgb <1.0, 0.85, 0.65> * 0.35
  area_light x * 20, y * 20, 3, 3 adaptive 1 jitter circular orient
}

// The dim room behind the camera, seen only in reflections.
sphere {
  0, 2000
  hollow
  texture { pigment { rgb <0.18, 0.16, 0.14> } finish { emission 0.08 diffuse 0 } }
  no_shadow
}

// ---------------------------------------------------------------- floor

// Polished square tiles in a chequer of black and cream. Every tile is laid
// a touch unevenly, so reflections break a little at the grout lines.

#declare Tile = 15;
#declare Grout = 0.35;

#declare Tile_Finish = finish {
  ambient 0
  diffuse 0.55
  specular 0.6
  roughness 0.004
  reflection { 0.03, 0.42 fresnel on metallic 0 }
  conserve_energy
}

#declare Tile_Dark = texture {
  pigment {
    granite
    color_map {
      [0.00 srgb <0.055, 0.053, 0.056>]
      [0.60 srgb <0.085, 0.082, 0.084>]
      [1.00 srgb <0.170, 0.163, 0.160>]
    }
    scale 6
  }
  normal { bumps 0.03 scale 0.03 }
  finish { Tile_Finish }
}

#declare Tile_Light = texture {
  pigment {
    marble
    turbulence 1.2
    color_map {
      [0.00 srgb <0.72, 0.66, 0.56>]
      [0.70 srgb <0.69, 0.63, 0.53>]
      [1.00 srgb <0.56, 0.50, 0.42>]
    }
    scale 12
  }
  normal { bumps 0.03 scale 0.03 }
  finish { Tile_Finish }
}

// grout
plane {
  y, -0.05
  texture {
    pigment { srgb <0.42, 0.40, 0.36> }
    finish { ambient 0 diffuse 0.7 }
  }
}

#declare Ix = -9;
#while (Ix <= 9)
  #declare Iz = -7;
  #while (Iz <= 4)
    object {
      box { <-Tile / 2 + Grout / 2, -0.6, -Tile / 2 + Grout / 2>,
            < Tile / 2 - Grout / 2,  0.0,  Tile / 2 - Grout / 2> }
      texture {
        #if (mod(Ix + Iz + 40, 2) = 0) Tile_Dark #else Tile_Light #end
        translate <Rand(-300, 300), Rand(-300, 300), Rand(-300, 300)>
      }
      interior { ior 1.5 }
      rotate <Rand(-0.25, 0.25), 0, Rand(-0.25, 0.25)>
      translate <Ix * Tile, Rand(-0.02, 0.02), Iz * Tile + 3>
    }
    #declare Iz = Iz + 1;
  #end
  #declare Ix = Ix + 1;
#end

// ---------------------------------------------------------------- wall

// Vertical tongue-and-groove pine boards, a skirting board and a rail.

#declare Wall_Z = 52;
#declare Board = 9.5;

#declare Wood_Finish = finish {
  ambient 0
  diffuse 0.75
  specular 0.25
  roughness 0.02
  reflection { 0.015, 0.06 }
}

#macro Pine(Tone, Offset)
  texture {
    pigment {
      wood
      turbulence 0.035
      octaves 5
      omega 0.6
      lambda 2.2
      color_map {
        [0.00 srgb <0.66, 0.44, 0.23> * Tone]
        [0.50 srgb <0.71, 0.49, 0.27> * Tone]
        [0.80 srgb <0.60, 0.38, 0.18> * Tone]
        [0.92 srgb <0.43, 0.24, 0.10> * Tone]
        [1.00 srgb <0.66, 0.44, 0.23> * Tone]
      }
      scale 0.28
      rotate x * 90
      scale <1, 14, 1>
      translate Offset
      rotate z * 1.2
    }
    finish { Wood_Finish }
  }
  texture {
    pigment {
      bozo
      color_map {
        [0.0 srgbt <0.36, 0.19, 0.07, 0.65>]
        [0.5 srgbt <0.40, 0.22, 0.09, 1.00>]
        [1.0 srgbt <0.85, 0.66, 0.42, 0.85>]
      }
      turbulence 0.3
      scale <2, 30, 2>
      translate Offset
    }
    finish { Wood_Finish }
  }
#end

#declare Bx = -14;
#while (Bx <= 14)
  object {
    Round_Box_Union(<-Board / 2 + 0.12, 0, 0>, <Board / 2 - 0.12, 160, 2>, 0.35)
    Pine(Rand(0.80, 1.06), <Rand(-25, 25), Rand(-400, 400), Rand(-400, 400)>)
    translate <Bx * Board, 0, Wall_Z>
  }
  #declare Bx = Bx + 1;
#end

// back of the grooves between boards
box {
  <-200, 0, Wall_Z + 1.2>, <200, 170, Wall_Z + 3>
  texture { pigment { srgb <0.14, 0.08, 0.04> } finish { ambient 0 diffuse 0.6 } }
}

// skirting board with a rounded top
union {
  box { <-200, -0.1, Wall_Z - 1.3>, <200, 7.2, Wall_Z + 0.2> }
  cylinder { <-200, 7.2, Wall_Z - 0.65>, <200, 7.2, Wall_Z - 0.65>, 0.65 }
  box { <-200, 7.0, Wall_Z - 0.9>, <200, 8.4, Wall_Z + 0.2> }
  cylinder { <-200, 8.4, Wall_Z - 0.35>, <200, 8.4, Wall_Z - 0.35>, 0.55 }
  texture {
    pigment {
      wood turbulence 0.04 octaves 3
      color_map {
        [0.0 srgb <0.36, 0.19, 0.08>]
        [0.6 srgb <0.40, 0.22, 0.10>]
        [0.9 srgb <0.28, 0.14, 0.06>]
        [1.0 srgb <0.36, 0.19, 0.08>]
      }
      scale 0.6
      rotate y * 90
      scale <8, 1, 1>
      translate <0, 31, 17>
    }
    finish { Wood_Finish specular 0.45 roughness 0.01 reflection { 0.03, 0.1 } }
  }
}

// ---------------------------------------------------------------- cans

// A 0.5 l can: 6.6 cm across, about 16.8 cm tall, a domed bottom, a necked
// top and a recessed lid with a ring pull.

#declare Can_R = 3.3;
#declare Can_H = 16.8;

#declare Can_Shell = lathe {
  cubic_spline
  25,
  <0.00, 0.62>,
  <0.00, 0.60>,
  <1.20, 0.52>,
  <2.05, 0.32>,
  <2.42, 0.08>,
  <2.58, 0.00>,
  <2.76, 0.06>,
  <3.05, 0.38>,
  <3.24, 0.85>,
  <3.30, 1.40>,
  <3.30, 8.00>,
  <3.30, Can_H - 1.90>,
  <3.26, Can_H - 1.45>,
  <3.08, Can_H - 0.95>,
  <2.86, Can_H - 0.52>,
  <2.74, Can_H - 0.22>,
  <2.78, Can_H - 0.02>,
  <2.72, Can_H + 0.10>,
  <2.62, Can_H + 0.04>,
  <2.58, Can_H - 0.15>,
  <2.50, Can_H - 0.32>,
  <1.50, Can_H - 0.34>,
  <0.00, Can_H - 0.34>,
  <0.00, Can_H - 0.34>,
  <0.00, Can_H - 0.36>
  sturm
}

#declare Alu = texture {
  pigment { srgb <0.80, 0.81, 0.83> }
  finish {
    ambient 0
    diffuse 0.25
    brilliance 2
    specular 0.9
    roughness 0.006
    metallic
    reflection { 0.55, 0.7 metallic }
  }
}

#declare Lid_Detail = union {
  // the pull ring
  difference {
    object { Round_Box_Union(<-0.75, -0.05, -1.9>, <0.75, 0.07, 0.55>, 0.04) }
    object { Round_Box_Union(<-0.45, -0.2, -1.6>, <0.45, 0.3, -0.65>, 0.2) }
  }
  // its rivet
  cylinder { <0, -0.05, 0>, <0, 0.1, 0>, 0.32 }
  // the scored opening
  torus { 0.9, 0.05 scale <1, 0.4, 1.25> translate <0, -0.02, 1.45> }
  texture { Alu }
  translate y * (Can_H - 0.30)
}

// Paint over the middle of the can; the neck and bottom stay bare metal.
#macro Painted(Pig)
  texture {
    pigment { Pig }
    // a lacquered coat: a little blurred, so what it mirrors stays soft
    normal { bumps 0.12 scale 0.004 }
    finish {
      ambient 0
      diffuse 0.6
      specular 0.7
      roughness 0.003
      reflection { 0.01, 0.16 fresnel }
      conserve_energy
    }
  }
#end

#macro Can_Texture(Pig)
  #declare Can_Paint = Painted(Pig);
  texture {
    function { min(max(y / Can_H, 0), 0.999) }
    texture_map {
      [0.000 Alu]
      [0.070 Alu]
      [0.070 Can_Paint]
      [0.885 Can_Paint]
      [0.885 Alu]
      [1.000 Alu]
    }
  }
  interior { ior 1.5 }
#end

#macro Can(Pig, Turn)
  union {
    object { Can_Shell }
    object { Lid_Detail rotate y * (Turn * 1.7 + 40) }
    Can_Texture(Pig)
    rotate y * Turn
  }
#end

// ---- can designs: plain colours and stripes only

// one colour with a thin stripe near the top and bottom
#macro Banded(Base, Stripe)
  pigment {
    gradient y
    color_map {
      [0.000 Base] [0.160 Base]
      [0.160 Stripe] [0.190 Stripe]
      [0.190 Base] [0.210 Base]
      [0.210 Stripe] [0.225 Stripe]
      [0.225 Base] [0.800 Base]
      [0.800 Stripe] [0.830 Stripe]
      [0.830 Base] [1.000 Base]
    }
    scale Can_H
  }
#end

// two colours, top and bottom, parted by a broad band
#macro Split(Top, Band, Bottom)
  pigment {
    gradient y
    color_map {
      [0.00 Bottom] [0.44 Bottom]
      [0.44 Band] [0.58 Band]
      [0.58 Top] [1.00 Top]
    }
    scale Can_H
  }
#end

// a broad slanted band round the can
#macro Sash(Base, Band, Edge)
  pigment {
    gradient y
    color_map {
      [0.00 Base] [0.30 Base]
      [0.30 Edge] [0.33 Edge]
      [0.33 Band] [0.58 Band]
      [0.58 Edge] [0.61 Edge]
      [0.61 Base] [1.00 Base]
    }
    scale Can_H
    rotate z * 24
  }
#end

// thin upright pinstripes
#macro Pinstripe(Base, Stripe, Count)
  pigment {
    radial
    frequency Count
    color_map {
      [0.00 Base] [0.78 Base]
      [0.78 Stripe] [1.00 Stripe]
    }
  }
#end

// one colour with a plain round medallion on the front
#macro Medallion(Base, Ring, Disc)
  pigment {
    cylindrical
    color_map {
      [0.00 Base] [0.08 Base]
      [0.08 Ring] [0.16 Ring]
      [0.16 Base] [0.22 Base]
      [0.22 Disc] [1.00 Disc]
    }
    scale 2.7
    rotate x * 90
    translate <0, Can_H * 0.52, 0>
  }
#end

#declare C_Red    = srgb <0.76, 0.07, 0.08>;
#declare C_Green  = srgb <0.05, 0.40, 0.16>;
#declare C_Blue   = srgb <0.07, 0.19, 0.56>;
#declare C_Gold   = srgb <0.86, 0.63, 0.20>;
#declare C_White  = srgb <0.93, 0.93, 0.91>;
#declare C_Black  = srgb <0.07, 0.07, 0.08>;
#declare C_Orange = srgb <0.95, 0.46, 0.06>;
#declare C_Purple = srgb <0.38, 0.11, 0.48>;
#declare C_Teal   = srgb <0.00, 0.48, 0.50>;
#declare C_Yellow = srgb <0.98, 0.82, 0.12>;
#declare C_Cream  = srgb <0.91, 0.85, 0.69>;
#declare C_Silver = srgb <0.72, 0.73, 0.75>;
#declare C_Maroon = srgb <0.46, 0.05, 0.10>;
#declare C_Sky    = srgb <0.36, 0.62, 0.88>;

#declare Designs = array[13];
#declare Designs[0] = Banded(C_Red, C_White);
#declare Designs[1] = Split(C_Green, C_Gold, C_Green);
#declare Designs[2] = Medallion(C_Blue, C_Silver, C_White);
#declare Designs[3] = Sash(C_Black, C_Gold, C_White);
#declare Designs[4] = Pinstripe(C_White, C_Sky, 18);
#declare Designs[5] = Banded(C_Gold, C_Maroon);
#declare Designs[6] = Split(C_Orange, C_White, C_Black);
#declare Designs[7] = Medallion(C_Purple, C_Gold, C_Cream);
#declare Designs[8] = Banded(C_Teal, C_Cream);
#declare Designs[9] = Sash(C_Yellow, C_Green, C_Black);
#declare Designs[10] = Split(C_Silver, C_Red, C_Blue);
#declare Designs[11] = Medallion(C_Maroon, C_Gold, C_Red);
#declare Designs[12] = Sash(C_Sky, C_White, C_Blue);

// Where the standing cans go: <x, z, turn>. Three loose rows.
#declare Spots = array[12] {
  <-15.0, 16.5, 0>, < -7.6, 17.4, 0>, < -0.2, 16.6, 0>, <  7.3, 17.2, 0>, < 14.8, 16.3, 0>,
  <-11.2,  9.8, 0>, < -3.9, 10.3, 0>, <  3.5,  9.7, 0>, < 10.9, 10.1, 0>,
  < -7.8,  3.0, 0>, < -0.4,  2.6, 0>, <  7.0,  3.2, 0>
}

#declare I = 0;
#while (I < 12)
  object {
    Can(Designs[I], Rand(-60, 60))
    translate <Spots[I].x + Rand(-0.3, 0.3), 0, Spots[I].y + Rand(-0.3, 0.3)>
  }
  #declare I = I + 1;
#end

// the one lying on its side in front, its lid turned towards the camera
object {
  Can(Designs[12], 90)
  translate y * -Can_H / 2
  rotate z * -90
  translate y * Can_R
  rotate y * 36
  translate <4, 0, -10.5>
}
