// Draws a whole text on one particle. The custom vectors hold 24 cells of the atlas, three to a number and two decimal
// digits each (column, row); the last cell is the number of characters.
VARYING vec4 vColor;
VARYING vec2 vPlace; // x counts characters
flat VARYING ivec4 vFirstCells;
flat VARYING ivec4 vLastCells;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = aColor * _Color;
    vFirstCells = ivec4(aCustom1);
    vLastCells = ivec4(aCustom2);
    vPlace = aUv * vec2(vLastCells.w % 100, 1.0);
    gl_Position = Project(WorldPosition());
}
#else
uniform vec4 _Grid; // the atlas's columns and rows

void main() {
    int slot = clamp(int(vPlace.x), 0, vLastCells.w % 100 - 1);
    int number = slot < 12 ? vFirstCells[slot / 3] : vLastCells[slot / 3 - 4];
    int cell = number / ivec3(10000, 100, 1)[slot % 3] % 100;
    vec2 uv = (vec2(cell / 10, cell % 10) + vPlace - vec2(slot, 0.0)) / _Grid.xy;
    // The coordinates jump between characters, so the level of detail is taken from the smooth ones.
    oColor = vColor * textureGrad(uTexture, uv, dFdx(vPlace) / _Grid.xy, dFdy(vPlace) / _Grid.xy);
}
#endif
